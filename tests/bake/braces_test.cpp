/*
 * Runs a table of patterns through expandBraces and compares the names it returns, their order
 * included.
 */
#include "bake/braces.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

struct Case {
    const char* pattern;
    std::vector<std::string> names;
};

// With several groups the rightmost varies fastest. Ranges may count down and keep their leading
// zeros, and a group that is unclosed, or has neither comma nor range, stays in the name as text.
TEST(Braces, ExpandAsAShellDoes) {
    const Case cases[] = {
        {"plain.png", {"plain.png"}},
        {"cart_{a,b}.png", {"cart_a.png", "cart_b.png"}},
        {"Food{4..7}.png", {"Food4.png", "Food5.png", "Food6.png", "Food7.png"}},
        {"n{3..1}", {"n3", "n2", "n1"}},
        {"x{08..10}", {"x08", "x09", "x10"}},
        {"{a,b}{1..2}", {"a1", "a2", "b1", "b2"}},
        {"p{a,b{1,2}}.png", {"pa.png", "pb1.png", "pb2.png"}},
        {"{,s}.png", {".png", "s.png"}},
        {"keep{this}.png", {"keep{this}.png"}},
        {"open{a,b.png", {"open{a,b.png"}},
        {"{x}_{1,2}", {"{x}_1", "{x}_2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(expandBraces(c.pattern), c.names) << c.pattern;
}

}  // namespace
}  // namespace bake
