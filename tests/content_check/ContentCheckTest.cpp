/*
 * Breaks the game's real data on purpose and checks that the content checker names each fault. For
 * the definitions, one parameterised test walks a table of edits: it reads the data files into
 * memory, replaces a piece of text in one of them, and looks for the expected message among the
 * faults that come back. The files on disk are not touched. The translations are tested on a small
 * asset tree of their own in a temporary folder, where one language lacks two entries.
 */
#include <gmock/gmock.h>

#include "content_check/ContentCheck.h"
#include "core/text/Languages.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TemporaryFolder.h"
#include "text_tables/TextSources.h"

namespace brindlecot {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;

/// One edit of the real data, and the fault that it must bring to light.
struct Breakage {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // The path below data/ without its extension: "items/nature" stands for
    // data/items/nature.json.
    const char* file;
    // Text that has to stand in the file exactly as written, spaces included. Where it occurs more
    // than once, the first place is the one edited, so it must be long enough to pick out the
    // intended entry.
    const char* from;
    // What takes its place. It may be empty, which cuts the text out.
    const char* to;
    // A regular expression that is searched for within a message, so it may give just a part of
    // it. Brackets, dots and stars have their special meaning here.
    const char* fault;
};

// clang-format off
constexpr Breakage kBreakages[] = {
    {"ABrokenReference", "recipes", R"("Silk Mesh", "2 Oak Planks")", R"("Silk Mush", "2 Oak Planks")",
     R"(recipes.json: "Hand Sieve": recipeItems: expected the name of an item, found "Silk Mush")"},
    {"AMisspeltField", "items/nature", R"("burnTime")", R"("burnTim")", R"(nature.json: "Oak Log": burnTim: .*no such field)"},
    {"AValueOfTheWrongType", "trees", R"("minGrowTime": )", R"("minGrowTime": 0.)", R"("Oak": minGrowTime: expected a whole number)"},
    {"AnIdBeyondAnInt", "items/tools", R"("itemID": 134)", R"("itemID": 4294967430)", R"("Wrench": itemID: expected a whole number from)"},
    {"AFigureBeyondAFloat", "trees", R"("fruitChance": 12)", R"("fruitChance": 1e39)", R"("Oak": fruitChance: expected a number that a float holds)"},
    {"AnAmountBeyondAnInt", "recipes", R"("2 Oak Planks", "2 Stick")", R"("4294967298 Oak Planks", "2 Stick")",
     R"("Hand Sieve": recipeItems: expected an amount of 1 or more, a space and the name of an item, found "4294967298 Oak Planks")"},
    {"AnAmountWithAFraction", "recipes", R"("2 Oak Planks", "2 Stick")", R"("2.5 Oak Planks", "2 Stick")", R"("Hand Sieve": recipeItems: expected an amount)"},
    {"AnItemWithoutAClass", "items/tools", R"({"kind": "ToolBase", )", "{", R"("Wooden Pickaxe": kind: expected the name of an item class)"},
    {"AFieldGivenTwice", "trees", R"("fruitChance": 12)", R"("fruitChance": 12, "fruitChance": 13)", R"(trees.json: .*expected the field "fruitChance" once)"},
    {"AnUnknownEnumerator", "items/nature", R"("DIRT")", R"("MUD")", R"("Dirt": materialType: expected one of WOOD, METAL)"},
    {"ASpriteThatNobodyDrew", "chapters", R"("image": "oak_log")", R"("image": "lawn")", R"(image: expected the name of a sprite)"},
    {"AMissingFixedId", "items/tools", R"("itemID": 134)", R"("itemID": 900)", R"("134": expected an item with this id)"},
    {"AFixedIdOfTheWrongKind", "items/machines", R"("kind": "BinBase")", R"("kind": "BlockBase")", R"("Bin": expected id 115 to be a BinBase)"},
    {"ACableOfAnotherKind", "items/building", R"({"kind": "BlockBase", "itemType": "BLOCKS")",
     R"({"kind": "BlockBase", "itemType": "CABLES")", "expected a cable to be an ElectricBase"},
    {"AContainerOfAnotherKind", "items/building", R"({"kind": "BlockBase", "itemType": "BLOCKS")",
     R"({"kind": "BlockBase", "itemType": "CONTAINERS")", "expected a container to be a ContainerBase"},
    {"AnIdUsedTwice", "items/materials", R"("itemID": 19,)", R"("itemID": 17,)", R"("Flint": expected an id of its own)"},
    {"AShortSpriteList", "items/pipes", R"("altSprites": 20)", R"("altSprites": 6)", R"("Basic One-Way Pipe": expected a list of 20 sprites)"},
    {"LeafDropsThatCrowdOutTheSilkWorm", "items/nature", "1/3 Oak Leaf", "1/2 Oak Leaf", R"("Oak Leaf": expected chances)"},
    {"AFirstTreeWithoutASapling", "items/nature", R"(["2 Oak Sapling"])", R"(["Oak Log"])", R"("SaplingLog": .*sapling)"},
    {"ARecipeWithTooManyIngredients", "machine_recipes", R"(["2 Stone"])", R"(["Stone", "Sand"])", R"(Electric Crucible": .*to fit its slots)"},
    {"ARecipeTooDearToStart", "machine_recipes", "[1, 2, 3, 5]", "[1, 2, 3, 50]", R"(Electric Furnace": .*Embersteel Blend to cost no more)"},
    {"APlantWithoutPoints", "machine_recipes", R"("34 Apple", )", "", R"(Composter": expected Apple in its first recipe)"},
    {"AWorkbenchThatNeedsAWorkbench", "recipes", R"(["4 Oak Planks"], "requiresWorkbench": false)", R"(["4 Oak Planks"])",
     R"("Workbench": expected a way to get it)"},
    {"AHammerThatNeedsWhatOnlyAHammerGives", "recipes", R"("{size} {head}", "2 Stick")", R"("{size} {head}", "Sand")",
     R"("Gravel": expected a way to get it)"},
    {"AMachineThatNeedsItsOwnProduct", "recipes", R"("Motor", "2 Flint")", R"("Motor", "Tin Powder")",
     R"("Basic Crusher": expected a way to get it)"},
    {"AnItemWithoutAUse", "recipes", R"("Gloom Wisp")", R"("Torch")", R"("Gloom Wisp": expected a use)"},
    {"ALoopThatGains", "recipes", R"("4 Oak Planks", "recipeItems": ["Oak Log"])", R"("Oak Planks", "recipeItems": ["3 Stick"])",
     "expected no loop of recipes"},
    {"FuelThatBurnsLongerCutUp", "items/materials", R"("burnTime": 2.5)", R"("burnTime": 4)",
     R"(recipes.json: "Stick": expected it to burn no longer than the fuel)"},
    {"AnObjectiveThatNothingRaises", "chapters", "Pickup Pebble", "Output Pebble", R"("Output Pebble": expected a stat that the game raises)"},
    {"AMisspeltTracker", "trackers", R"("eventName": "Deaths")", R"("eventName": "Death")",
     R"(trackers.json: "Death": expected a stat that the game raises)"},
    {"AnObjectiveBeforeItsTime", "chapters", R"("Place Workbench")", R"("Pickup Bone")", "expected it to be within reach by its chapter"},
    {"ATitleThatCannotBeSaved", "chapters", "One Small Tree", R"(One \"Small\" Tree)", "expected a name without quotes"},
    {"ABracketOfAnUnknownChapter", "adverts", R"(["Hands Free"])", R"(["Feet Free"])", R"(adverts.json: .*a chapter "Feet Free")"},
    {"ATreeTooShortForATrunk", "trees", R"("minTreeHeight": 6)", R"("minTreeHeight": 2)", "top trunk log"},
    {"AMissingEffect", "particles", R"("TorchPS")", R"("TorchFX")", R"(data/particles.json: "TorchPS": expected a particle effect)"},
    {"ATreeThatCanNarrowToNothing", "trees", R"("minLeafWidth": 5)", R"("minLeafWidth": 4)", "top trunk log"},
};
// clang-format on

class BrokenContentTest : public testing::TestWithParam<Breakage> {};

// The edit is made on raw text rather than on parsed JSON, so that the table can also hold faults
// that a parsed document would lose, such as a field given twice.
TEST_P(BrokenContentTest, IsRefused) {
    const Breakage& breakage = GetParam();
    // Read anew for each case, so that one breakage cannot leak into the next.
    DataFileTexts files = ReadDataFiles(Resources::GetRoot());
    // at() throws on a path that is not among the files, so a mistyped name in the table fails the
    // test instead of adding an empty file.
    std::string& text = files.at(fmt::format("data/{}.json", breakage.file));
    const std::size_t position = text.find(breakage.from);
    // Stops a case whose text has gone from the data: without a match there is no fault to find,
    // and replace() would throw on npos. The cure is to bring the table's text into line with the
    // data.
    ASSERT_NE(position, std::string::npos) << "the data no longer holds " << breakage.from;
    // Cuts out exactly the length of the old text and leaves what follows it. With "0." put in
    // after the field name, a minGrowTime of 12 would turn into 0.12, a fraction where a whole
    // number is due.
    text.replace(position, std::string_view(breakage.from).size(), breakage.to);

    // One edit may upset several rules at once, so other faults beside the expected one are
    // accepted.
    EXPECT_THAT(CheckDefinitions(files), Contains(ContainsRegex(breakage.fault)));
}

// With the empty prefix a case is called BrokenContentTest.IsRefused/ABrokenReference, which can
// be given to the test filter to run it alone.
INSTANTIATE_TEST_SUITE_P(, BrokenContentTest, testing::ValuesIn(kBreakages),
                         [](const auto& breakage) { return breakage.param.name; });

// Starts from languages that have all their entries and then takes some away, so that each fault
// in the result can be traced to a line below.
TEST(ContentCheckTest, ATextMissingFromALanguageIsRefused) {
    const TemporaryFolder assets;
    const auto write = [&](const char* file, const char* text) {
        TextSources::WriteFile(assets.GetPath() / file, text);
    };
    // The row fills in the placeholder, so the item is called "Basic Core". It needs two entries
    // in a language: "Basic Core" for its description and "name:Basic Core" for its name.
    write("data/items/a.json",
          R"({"itemName": "{tier} Core", "description": "A core.", "rows": {"tier": ["Basic"]}})");
    // Gives all the languages a full set first. Otherwise each language added to the game would
    // bring faults of its own into the list below.
    for (const Language& language : kLanguages) {
        write(fmt::format("Localisation/{}/menu.json", language.code).c_str(),
              R"({"Play": "-", "Quit": "-", "Basic Core": "-", "name:Basic Core": "-"})");
    }
    // Replaces the full English file with one that has no entry for the item. No fault is expected
    // for that, since the item's English name and description stand in the data file.
    write("Localisation/En/menu.json", R"({"Play": "Play", "Quit": "Quit"})");
    // Leaves out "Quit" and the item's description but keeps its name, which shows that the two
    // entries of an item are checked separately.
    write("Localisation/De/menu.json", R"({"Play": "Spielen", "name:Basic Core": "Einfacher Kern"})");

    // The exact list, order included: a third fault, or these two the other way round, fails the
    // test.
    EXPECT_THAT(CheckTexts(assets.GetPath()),
                ElementsAre(R"(Localisation/De: "Basic Core": expected a translation)",
                            R"(Localisation/De: "Quit": expected a translation)"));
}

}  // namespace
}  // namespace brindlecot
