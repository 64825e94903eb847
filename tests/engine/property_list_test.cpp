/*
 * Checks the reading of XML property lists into a Dictionary, from files in the test data folder
 * and from text built in place. The tests pin three outcomes that callers have to tell apart: a
 * good list gives typed values, an absent file gives an empty optional, and a malformed list
 * throws an AssetError. A wrong key or type inside a good list is no error, since the typed
 * getters then return the caller's fallback or null.
 */
#include "engine/data/property_list.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/asset_error.h"
#include "engine/core/files.h"

namespace engine {
namespace {

std::string testFile(const std::string& name) {
    // GROCERY_TEST_DATA must be set, because a std::string cannot be built from the null that
    // getenv gives for an unset variable.
    return std::string(std::getenv("GROCERY_TEST_DATA")) + "/animated/" + name;
}

TEST(PropertyList, ReadsEveryKindOfValue) {
    const std::optional<Dictionary> words = Dictionary::load(testFile("words.plist"));
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(words->size(), 8u);

    const PlistValue::Array* play = words->array("Play");
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->size(), 3u);
    EXPECT_EQ(*(*play)[1].text(), "Jouer");
    EXPECT_EQ(*(*play)[2].text(), "Спіл & гра");

    EXPECT_EQ(words->number("count", 0), -12);
    EXPECT_EQ(words->number("rate", 0), 25);
    EXPECT_TRUE(words->flag("on", false));
    EXPECT_FALSE(words->flag("off", true));
    // Dates and binary data have no type of their own here: both come back as the text that stands
    // in the list.
    EXPECT_EQ(words->text("when"), "2024-01-02T03:04:05Z");
    EXPECT_EQ(words->text("blob"), "AAECAw==");

    const Dictionary* nested = words->dictionary("nested");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ((*nested->array("colour"))[1].number(), 0.0);
    EXPECT_TRUE(nested->dictionary("empty")->empty());
}

TEST(PropertyList, AbsentOrMistypedKeysGiveTheFallback) {
    const Dictionary words = *Dictionary::load(testFile("words.plist"));
    EXPECT_EQ(words.find("play"), nullptr);  // Keys are case-sensitive.
    EXPECT_EQ(words.text("count"), "");
    // "Play" exists but holds an array, so asking for a number gives the fallback 7, just as a
    // missing key would.
    EXPECT_EQ(words.number("Play", 7), 7);
    EXPECT_EQ(words.array("rate"), nullptr);
    EXPECT_EQ(words.dictionary("Play"), nullptr);
    EXPECT_TRUE(words.flag("missing", true));
}

TEST(PropertyList, MissingFileIsNoError) {
    EXPECT_FALSE(Dictionary::load(testFile("no such list.plist")).has_value());
    Files files;
    files.addSearchPath(testFile(""));
    EXPECT_FALSE(Dictionary::load(files, "no such list.plist").has_value());
    EXPECT_EQ(Dictionary::load(files, "words.plist")->number("count", 0), -12);
}

TEST(PropertyList, MalformedListsNameTheFile) {
    const char* const cases[] = {
        "<plist><dict><key>a</key><string>x</string>",                     // Not closed.
        "<dict><key>a</key><string>x</string></dict>",                     // No plist element.
        "<plist><array><string>x</string></array></plist>",                // Top level is not a dictionary.
        "<plist></plist>",                                                 // Nothing inside.
        "<plist><dict><key>a</key></dict></plist>",                        // Key without a value.
        "<plist><dict><string>a</string><true/></dict></plist>",           // Value where a key belongs.
        "<plist><dict><key>a</key><integer>1.5</integer></dict></plist>",  // Not an integer.
        "<plist><dict><key>a</key><real>fast</real></dict></plist>",       // Not a number.
        "<plist><dict><key>a</key><colour/></dict></plist>",               // Unknown element.
    };
    for (const char* xml : cases) {
        try {
            Dictionary::parse(xml, "Broken.plist");
            ADD_FAILURE() << "accepted: " << xml;
        } catch (const AssetError& error) {
            // rfind with position 0 can match at the start and nowhere else, so this is a prefix
            // test.
            EXPECT_EQ(std::string(error.what()).rfind("Broken.plist: ", 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
