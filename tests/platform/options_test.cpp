/*
 * Checks the command-line parser through its two outcomes, a filled set of options or a message
 * saying what was wrong. The parsing tests share one local helper and look at which alternative
 * the result holds before they judge its contents. The last test reads the usage text instead.
 */
#include "platform/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::variant<platform::Options, std::string> parse(std::vector<std::string_view> arguments) {
    return platform::parseOptions(arguments);
}

TEST(Options, WithoutArgumentsTheWindowIs1280By768AndTheSeedIsFree) {
    // std::get throws if the result holds a message, so an unexpected refusal fails the test
    // before any field is read.
    const auto options = std::get<platform::Options>(parse({}));
    EXPECT_EQ(options.width, 1280);
    EXPECT_EQ(options.height, 768);
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.fullscreen || options.verbose || options.help || options.version);
}

TEST(Options, GoodArguments) {
    // The seed here is 2^64 - 1, the largest that fits 64 bits; one more is refused among the bad
    // arguments below.
    const auto options = std::get<platform::Options>(
        parse({"--fullscreen", "--size", "800x600", "--seed", "18446744073709551615", "--verbose"}));
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.verbose);
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 600);
    EXPECT_EQ(options.seed, 18446744073709551615u);

    const auto joined = std::get<platform::Options>(parse({"--size=1024x768", "--seed=0", "--help", "--version"}));
    EXPECT_EQ(joined.width, 1024);
    EXPECT_EQ(joined.seed, 0u);
    EXPECT_TRUE(joined.help && joined.version);
}

TEST(Options, ABadArgumentIsNamedInOneLine) {
    const struct {
        std::vector<std::string_view> arguments;
        // Text the message must contain: the refused argument or value, or the option itself when
        // its value is missing, empty or unwanted.
        std::string_view named;
    } cases[] = {
        {{"--fulscreen"}, "--fulscreen"},
        {{"play"}, "play"},
        {{"--size"}, "--size"},
        {{"--seed"}, "--seed"},
        {{"--size", "800"}, "800"},
        {{"--size", "800x"}, "800x"},
        {{"--size", "x600"}, "x600"},
        {{"--size", "800x600x2"}, "800x600x2"},
        {{"--size", "100x100"}, "100x100"},
        {{"--size", "-800x600"}, "-800x600"},
        {{"--size", "99999999999x600"}, "99999999999x600"},
        {{"--seed", "-1"}, "-1"},
        {{"--seed", "12abc"}, "12abc"},
        {{"--seed", "18446744073709551616"}, "18446744073709551616"},
        {{"--seed="}, "--seed"},
        {{"--verbose=yes"}, "--verbose"},
    };
    for (const auto& [arguments, named] : cases) {
        const auto result = parse(arguments);
        // An accepted case ends the whole test here, because the std::get below would throw on it.
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << arguments.front();
        const std::string& problem = std::get<std::string>(result);
        EXPECT_NE(problem.find(named), std::string::npos) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    }
}

TEST(Options, TheHelpNamesEveryOption) {
    for (const char* option : {"--help", "--version", "--fullscreen", "--size", "--seed", "--verbose"}) {
        EXPECT_NE(platform::usage().find(option), std::string::npos) << option;
    }
}

}  // namespace
