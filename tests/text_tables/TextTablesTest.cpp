/*
 * Checks how texts from a game's assets become numbered tables, one per language. The fixture
 * writes small JSON files under a temporary folder, and the tests read them through TextSources or
 * pass string items straight in. Construct comes before the other calls on the constructor,
 * because Translate, FindMissing and FindFaults measure a language against the English keys that
 * it numbered. The later tests run the whole bake over a folder tree and open gaps in a finished
 * table.
 */
#include <gmock/gmock.h>

#include "engine/platform/AssetError.h"
#include "engine/platform/TemporaryFolder.h"
#include "text_tables/LocalisationConstructor.h"
#include "text_tables/LocalisationRoomMaker.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Item = LocalisationItem;

class TextTablesTest : public testing::Test {
protected:
    void Write(std::string_view path, std::string_view text) { TextSources::WriteFile(root / path, text); }

    TemporaryFolder folder;
    // Initialised from folder, so it must stay declared after it: members are built in the order
    // of declaration.
    std::filesystem::path root = folder.GetPath();
    LocalisationConstructor english;
};

TEST_F(TextTablesTest, ItemsAreNumberedFirstThenObjectivesAndAKeyKeepsItsFirstText) {
    Write("data/chapters.json", R"([{"progressItems": [{"title": "Dig", "info": "Hold a block."}]}])");
    Write("data/items/soil.json", R"([{"itemName": "Dirt", "description": "Trees grow on it."}])");
    // "Dirt" is already the key of the item's description, so this second text for it is dropped
    // and only "Play" adds an entry, number 4.
    Write("Localisation/En/menu.json", R"({"Dirt": "Dirt", "Play": "Play"})");

    english.Construct(TextSources::ReadDefinitions(root), TextSources::ReadLanguage(root, "En"));

    // Descriptions come first, the item's before the objective's, then the names in the same
    // order, then what the language file adds. An item's number is its key's position in this
    // list.
    EXPECT_THAT(english.GetKeys().keysTrackerList,
                ElementsAre("Dirt", "Dig", "name:Dirt", "name:Dig", "Play"));
    EXPECT_THAT(english.GetData().items, ElementsAre(Item{0, "Trees grow on it."}, Item{1, "Hold a block."},
                                                     Item{2, "Dirt"}, Item{3, "Dig"}, Item{4, "Play"}));
}

TEST_F(TextTablesTest, AnEnglishFileMayNameAThingPlainerThanItsKeyButNotDescribeItTwice) {
    Write("data/items/soil.json", R"([{"itemName": "DirtTilled", "description": "Sow in it."}])");
    // The name key takes the file's "Tilled Dirt", but the plain key already has its description,
    // so "Plough it." loses and is reported as a second text.
    Write("Localisation/En/names.json", R"({"name:DirtTilled": "Tilled Dirt", "DirtTilled": "Plough it."})");

    english.Construct(TextSources::ReadEnglish(root), {});

    EXPECT_THAT(english.GetKeys().keysTrackerList, ElementsAre("DirtTilled", "name:DirtTilled"));
    EXPECT_THAT(english.GetData().items, ElementsAre(Item{0, "Sow in it."}, Item{1, "Tilled Dirt"}));
    EXPECT_THAT(english.FindFaults(TextSources::ReadEnglish(root)), ElementsAre(HasSubstr("two different")));
}

TEST_F(TextTablesTest, ALanguageGetsEnglishForWhatItLacksAndItsFaultsAreFound) {
    english.Construct({}, {{"Play", "Play"}, {"Quit", "Quit"}, {"Day {0}", "Day {0}"}});
    // The order differs from the English one, so texts must be matched by key. "Tag" drops the {0}
    // of its key, "Play" comes twice with different texts, and "Gone" is no English key. "Quit" is
    // left out to test the fallback.
    const StringItems german{{"Day {0}", "Tag"}, {"Play", "Spielen"}, {"Play", "Los"}, {"Gone", "Weg"}};

    EXPECT_THAT(english.Translate(german).items,
                ElementsAre(Item{0, "Spielen"}, Item{1, "Quit"}, Item{2, "Tag"}));
    EXPECT_THAT(english.FindMissing(german),
                ElementsAre(testing::Field(&LocalisationStringItem::key, "Quit")));
    EXPECT_THAT(english.FindFaults(german),
                ElementsAre(HasSubstr("arguments"), HasSubstr("two different"), HasSubstr("no English key")));
    // A no-break space may stand between a number and its unit, in Latin or Cyrillic letters, but
    // an ordinary one may not; a placeholder such as {0} counts as a number too. "3 sûr" passes
    // with its ordinary space, since a word that begins with s is not the unit s.
    EXPECT_THAT(
        english.FindFaults(
            {{"Play", "In 4\u00a0s, 4\u00a0ч, 3 sûr"}, {"Quit", "In 4 s"}, {"Day {0}", "{0} ث، بعد"}}),
        ElementsAre(HasSubstr("\"Quit\" parts a number from its unit"), HasSubstr("\"Day {0}\" parts")));
    // The same two texts are checked under both codes: the ordinary space before the colon is a
    // fault in "Fr" and none in "De".
    const StringItems french{{"Play", "Jouer\u00a0! «\u00a0Oui\u00a0»"}, {"Quit", "Quitter : non"}};
    EXPECT_THAT(english.FindFaults(french, "Fr"), ElementsAre(HasSubstr("\"Quit\" sets a mark off")));
    EXPECT_THAT(english.FindFaults(french, "De"), testing::IsEmpty());
}

TEST_F(TextTablesTest, OnlyTheCodeOfALanguageReadsItsTexts) {
    Write("Localisation/De/menu.json", R"({"Play": "Spielen"})");

    EXPECT_THAT(TextSources::ReadLanguage(root, "De"),
                ElementsAre(testing::Field(&LocalisationStringItem::value, "Spielen")));
    // Some file systems ignore case and would open De for "de", so the refusal cannot be left to
    // them.
    EXPECT_THROW((void)TextSources::ReadLanguage(root, "de"), AssetError);
}

// A mistyped assets folder must fail the bake and the check, not give empty tables that pass; a language
// that is being added has no folder yet, and what it lacks must still be listed for it.
TEST_F(TextTablesTest, AMissingDataFolderIsRefusedAndAMissingLanguageFolderHasNoTexts) {
    Write("Localisation/En/menu.json", R"({"Play": "Play"})");

    EXPECT_THROW((void)TextSources::ReadDefinitions(root), AssetError);
    EXPECT_THROW((void)TextSources::ReadEnglish(root), AssetError);
    EXPECT_THAT(TextSources::ReadLanguage(root, "De"), testing::IsEmpty());
}

// Tables numbered by different key lists would show one text in the place of another.
TEST_F(TextTablesTest, ABakeWithAFaultyLanguageWritesNoTableAtAll) {
    Write("data/items/soil.json", R"([{"itemName": "Dirt", "description": "Trees grow on it."}])");
    Write("Localisation/En/menu.json", R"({"Play": "Play"})");
    // The JSON breaks off after the colon. English can be read, yet not even the output folder may
    // appear.
    Write("Localisation/Ru/menu.json", R"({"Play": )");
    const auto resources = root / "resources";

    EXPECT_THROW(BakeTables(root, resources), AssetError);
    EXPECT_FALSE(std::filesystem::exists(resources));

    Write("Localisation/Ru/menu.json", R"({"Play": "Играть"})");
    BakeTables(root, resources);
    const std::string russian = LocalisationData::PathOf(LocalisationData::FileNameOf("Ru"));
    // The Russian file has only "Play", so entries 0 and 1 carry the English texts and the
    // numbering stays that of the English table.
    EXPECT_THAT(LocalisationData::FromJson(TextSources::ReadFile(resources / russian), russian).items,
                ElementsAre(Item{0, "Trees grow on it."}, Item{1, "Dirt"}, Item{2, "Играть"}));
}

TEST_F(TextTablesTest, MakingRoomRenumbersTheLaterEntries) {
    Write("Localisation/table.json", LocalisationData{{{0, "a"}, {1, "b"}, {2, "c"}}}.ToJson());
    const auto makeRoom = [this](const LocalisationRoomMaker& maker) {
        return maker.MakeRoomInJson(root).items;
    };

    // Entries 1 and 2 become blank, and the old 1 and 2 move to 3 and 4, so each number still
    // equals its position.
    EXPECT_THAT(makeRoom({1, 2, "table"}),
                ElementsAre(Item{0, "a"}, Item{1, ""}, Item{2, ""}, Item{3, "b"}, Item{4, "c"}));
    EXPECT_THROW(makeRoom({2, 2, "table"}), AssetError);
    EXPECT_THROW(makeRoom({0, 1, "absent"}), AssetError);
}

}  // namespace
}  // namespace brindlecot
