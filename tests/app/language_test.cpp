/*
 * Covers the way from a language code or a stored choice to the text on screen. The table tests
 * check codes and their order, the Lookup tests run the string lookup on a small dictionary built
 * in memory, and the last test walks through the packaged dictionary. Lookup points the global
 * dictionary and settings at its own members and takes them away again afterwards.
 */
#include "app/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/stored_settings.h"
#include "engine/data/property_list.h"
#include "engine/storage/settings_store.h"
#include "globals/language.h"

namespace {

// Case, blanks and length all count: "EN", "fr " and "fra" match nothing and give 13, the index of
// "en", as do the unlisted "nb" and the empty code.
TEST(LanguageTable, DeviceCodesFindTheirIndexExactlyOrGiveEnglish) {
    const struct {
        const char* code;
        int index;
    } cases[] = {{"hr", 22}, {"lv", 31}, {"th", 49}, {"zh", 54}, {"ad", 0},   {"em", 12}, {"px", 39},
                 {"en", 13}, {"nb", 13}, {"EN", 13}, {"", 13},   {"fr ", 13}, {"fra", 13}};
    for (const auto& each : cases) EXPECT_EQ(languageIndex(each.code), each.index) << '"' << each.code << '"';
}

TEST(LanguageTable, CodesAreUniqueAndInOrder) {
    EXPECT_TRUE(std::is_sorted(kLanguageCodes.begin(), kLanguageCodes.end()));
    // Compares neighbours only, which finds every duplicate just because the table is sorted.
    EXPECT_EQ(std::adjacent_find(kLanguageCodes.begin(), kLanguageCodes.end()), kLanguageCodes.end());
    for (const int index : kPopupLanguages) EXPECT_LT(index, static_cast<int>(kLanguageCodes.size()));
}

class Lookup : public ::testing::Test {
protected:
    Lookup() {
        useStoredSettings(&settings);
        engine::PlistValue::Array texts(kLanguageCodes.size());
        // Each text is its own language code, so the answer to "Hello" tells directly which index
        // was used.
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = engine::PlistValue(std::string(kLanguageCodes[i]));
        // One entry only: index 0 finds it, and any higher index lies past its end.
        engine::PlistValue::Array shortTexts{engine::PlistValue(std::string("only"))};
        dictionary = engine::Dictionary({{"Hello", engine::PlistValue(std::move(texts))},
                                         {"Short", engine::PlistValue(std::move(shortTexts))},
                                         {"Number", engine::PlistValue(std::int64_t{3})}});
        towerPositions = &dictionary;
        setDeviceLanguage("de");
    }
    ~Lookup() override {
        towerPositions = nullptr;
        useStoredSettings(nullptr);
    }
    void choose(bool chosen, int index) {
        settings.setBool("IsLocalAppLanguage", chosen);
        settings.setInt("MyMultiLanguageID", index);
    }

    engine::SettingsStore settings;
    engine::Dictionary dictionary;
};

TEST_F(Lookup, TheStoredChoiceWinsOverTheDevice) {
    choose(true, 19);
    EXPECT_STREQ(OxtMultiLanguageString("Hello"), "fr");
    EXPECT_EQ(LanguageID, 19);
}

// The index 19 stays in the store to show that it is ignored while the flag is false; "de" has
// index 10.
TEST_F(Lookup, WithoutAChoiceTheDeviceLanguageAnswers) {
    choose(false, 19);
    EXPECT_STREQ(OxtMultiLanguageString("Hello"), "de");
    EXPECT_EQ(LanguageID, 10);
}

TEST_F(Lookup, AStoredIndexOutsideTheTableCountsAsEnglish) {
    // 55 is the nearest value past the end, as the last index is 54.
    for (const int stored : {55, -1, 1000000}) {
        choose(true, stored);
        EXPECT_STREQ(OxtMultiLanguageString("Hello"), "en") << stored;
        EXPECT_EQ(LanguageID, 13) << stored;
    }
}

TEST_F(Lookup, MissingKeysShortArraysAndOtherValuesGiveTheEmptyText) {
    choose(true, 19);
    EXPECT_STREQ(OxtMultiLanguageString("Goodbye"), "");
    EXPECT_STREQ(OxtMultiLanguageString("Short"), "");
    EXPECT_STREQ(OxtMultiLanguageString("Number"), "");
    // The same array answers for index 0, so the empty text above came from the index and not from
    // the key.
    choose(true, 0);
    EXPECT_STREQ(OxtMultiLanguageString("Short"), "only");
    towerPositions = nullptr;
    EXPECT_STREQ(OxtMultiLanguageString("Hello"), "");
}

// Assertions stop the test at the first gap, because the checks that follow use the pointers and
// sizes just confirmed.
TEST(PackagedDictionary, EveryKeyHoldsATextForEachLanguage) {
    const auto dictionary = engine::Dictionary::load(GROCERY_RESOURCES "/MultiLanguage.plist");
    ASSERT_TRUE(dictionary);
    ASSERT_FALSE(dictionary->empty());
    for (const auto& [key, value] : *dictionary) {
        const engine::PlistValue::Array* texts = value.array();
        ASSERT_TRUE(texts) << key;
        ASSERT_EQ(texts->size(), kLanguageCodes.size()) << key;
        for (std::size_t i = 0; i < texts->size(); ++i) {
            const std::string* text = (*texts)[i].text();
            ASSERT_TRUE(text && !text->empty()) << key << " in " << kLanguageCodes[i];
        }
    }
    // The loop has proved a text for each language, so index 54 is within the array.
    const auto& welcome = *dictionary->array("Welcome");
    EXPECT_EQ(*welcome[13].text(), "Welcome");
    EXPECT_EQ(*welcome[10].text(), "Willkommen");
    EXPECT_EQ(*welcome[19].text(), "Bienvenue");
    EXPECT_EQ(*welcome[54].text(), "欢迎");
}

}  // namespace
