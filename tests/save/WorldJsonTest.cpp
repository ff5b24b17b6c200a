/*
 * Pins down the text form of a saved world from both sides. Reading turns bytes into either a
 * world or an error that names the offending place, and writing turns a world into bytes. Several
 * tests run the two in a circle and compare the text, because the written form has to stay stable
 * across repeated saves. Others feed in hand-made, random, cut or damaged input to show which
 * looseness is accepted and what is refused.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <bit>
#include <limits>

#include "save/file/JsonForms.h"
#include "save/file/WorldJson.h"
#include "support/Dice.h"

namespace brindlecot {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Layers are numbered from 25 in memory but listed from 0 in the file: the first element of a
// per-layer list belongs to layer 25 and the second to 26.
constexpr int kFront = 25;
constexpr Cell kCell{3, -7};

/// A per-layer field with one entry, at `kCell` on the front layer.
std::string OneEntry(std::string_view field, std::string_view value) {
    // Doubled braces come out of fmt as single ones. A filled table is a list of Key and Value
    // pairs, while an empty one is an empty object, and the list has five elements, one for each
    // layer.
    return fmt::format(R"("{}":[[{{"Key":{{"x":3.0,"y":-7.0}},"Value":{}}}],{{}},{{}},{{}},{{}}])", field,
                       value);
}

std::string WithBlocks(std::string_view members) {
    return fmt::format(R"({{"savableBlocks":{{{}}}}})", members);
}

std::string Repeated(std::string_view element, int count) {
    // The elements are joined by commas without a trailing one, so a count of 1 gives the bare
    // element.
    return fmt::format("{}", fmt::join(std::vector(count, element), ","));
}

/// A file that holds every kind of record.
std::string FullFile() {
    // The order of fields and the spelling of numbers below are those of the writer, since a test
    // compares its output with this text byte for byte. A new saved field has to be added here at
    // the matching place.
    const std::string slots = R"([{"itemID":4,"quantity":12,"metaData":0.5}])";
    const std::string blocks[] = {
        OneEntry("savablePlantDictionary",
                 R"({"stage":2,"stageStartTime":1.5,"wateredStartTime":-2.5,"watered":true,)"
                 R"("growthPaused":false,"pausedTime":3.5,"wateredLength":4.5,"bonemeaalUsed":1})"),
        OneEntry("toggleBlockDictionary", "true"),
        OneEntry("intBlockDictionary", "-1"),
        OneEntry("floatBlockDictionary", "0.25"),
        OneEntry("baseBlockDictionary", R"("Caf\u00e9")"),
        OneEntry("filterPipeDictionary", R"({"UP":[4,-1],"BACK":[]})"),
        R"("treeDictionary":[{"Key":5,"Value":{"rootLogPos":{"x":-0.5,"y":-0.5},)"
        R"("leafPositions":[{"x":1.0,"y":6.0}],"growthTime":60.0,"treeName":"Oak","position":{"x":0.0,"y":2.0},)"
        R"("layer":26,"anchorPos":{"x":0.0,"y":1.0},"infectedLeaves":[true]}}])",
        OneEntry("rotatableBlockDictionary", R"("NULL")"),
        OneEntry("baseElectricalDictionary", R"({"totalPower":250.0,"powerStoredWithDir":{}})"),
        OneEntry("baseLiquidDictionary",
                 R"({"totalLiquid":9.0,"powerStoredWithDir":{},"liquidTypeStored":"LAVA"})"),
        OneEntry("barrelDictionary", R"({"finishedComposting":true,"compostAmount":104.0,"waterAmount":1.0,)"
                                     R"("containsClay":false,"compostingTime":0.75})"),
        OneEntry("sieveDictionary",
                 R"({"sieveAmount":0.1,"isSieving":true,"itemID":1,"currentRecipeNum":2})"),
        OneEntry("crucibleDictionary",
                 R"({"liquidAmount":1.0,"itemsAdded":2,"isConverting":true,"itemID":-1,"liquidCounter":3.0,)"
                 R"("tempLiquidAmount":4.0,"predictedLiquidAmount":5.0})"),
        OneEntry(
            "baseMachineDictionary",
            R"({"processStartTime":88.0,"processLength":30.0,"processCompleted":false,"processing":true,)"
            R"("processPaused":true,"pausedTime":95.0,"recipeNum":3,"inputItems":)" +
                slots + "}"),
        OneEntry("inputAndOutputMachineDictionary", R"({"outputItems":)" + slots + "}"),
        OneEntry("itemTransferDictionary",
                 R"({"storedItems":[{"itemID":-1,"quantity":-1,"metaData":-1.0,"facingDirect":"UP"}]})"),
        OneEntry("fueledMachineDictionary", R"({"fuelBurning":true,"burnStartTime":90.0,"burnLength":15.0})"),
        OneEntry("containerDictionary", R"({"items":)" + slots + "}"),
        OneEntry("largeBlockDictionary", R"({"scale":{"x":-1.0,"y":1.0},"layer":25,"activeState":true})"),
        OneEntry("poweredMachineDictionary", R"({"powerAtStartOfprocess":7.0,"powerStored":6.0})"),
        OneEntry("waterMachineDictionary", R"({"liquidAtStartOfprocess":5.0,"liquidStored":4.0})"),
        OneEntry("saveableSolidFuelGenDictionary",
                 R"({"fuelBurning":false,"burnStartTime":1.0,"burnLength":2.0,)"
                 R"("pausedTime":0.0,"inputItems":)" +
                     slots + "}"),
    };
    // The text starts with a UTF-8 byte order mark, which must be accepted on reading and written
    // again. In names, as in the objective "Café", the letter stands unescaped, whereas the block
    // value above uses an escape. The time 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so passing it through one would change the last digit.
    return "\xEF\xBB\xBF"
           R"({"SavedInventories":{"Main":{"inventoryItems":)" +
           slots + "}}," +
           R"("progressTracker":{"SavedObjectives":{"Jump":true,"Café":false},"ChaptersRewarded":{},)"
           R"("SavedStats":{"Walked":1E-05},"SavedTimes":{"Lava":9007199254740993}},)" +
           fmt::format(R"("savableBlocks":{{{}}},)", fmt::join(blocks, ",")) +
           R"("playerSave":{"playerPosition":{"x":0.5,"y":13.0},"playTime":3725.25,"health":80.0,"hunger":60.0,)"
           R"("charWindowSave":{"items":[]}},"weatherSave":{"currentTime":13.33333,"rainAmount":0.5},)"
           R"("tutorialSave":{"tutorialEnabled":false,"tutorialProgress":0,"treeChopped":2,"itemsPlaced":0},)"
           R"("saveTime":100.0,"creativeSave":true})";
}

SavedList Read(std::string_view bytes) {
    const ParsedWorld parsed = ReadWorldJson(bytes);
    EXPECT_EQ(parsed.error, "");
    // After a refusal, the failure is already recorded, and an empty record lets the calling test
    // go on without following a null pointer.
    return parsed.world ? *parsed.world : SavedList();
}

std::string FloatText(float value) {
    std::string text;
    AppendJsonFloat(text, value);
    return text;
}

TEST(WorldJsonTest, AFileWithEveryRecordIsWrittenBackByteForByte) {
    const SavedList world = Read(FullFile());
    // The file spells the last letter as an escape, and in memory it is plain UTF-8. Checking one
    // value here shows that the circle below does not merely carry the escaped text along.
    EXPECT_THAT(world.savableBlocks.baseBlockDictionary[kFront], ElementsAre(Pair(kCell, "Café")));
    EXPECT_EQ(WriteWorldJson(world), FullFile());
}

TEST(WorldJsonTest, ANewWorldHasEmptyObjectsForAllItsTables) {
    const std::string bytes = WriteWorldJson(SavedList::NewWorld(false));
    EXPECT_THAT(
        bytes,
        HasSubstr(R"({"SavedInventories":{"Toolbar":{"inventoryItems":[]},"Main":{"inventoryItems":[]},)"
                  R"("CraftingInventory":{"inventoryItems":[]},"StackManager":{"inventoryItems":[]}},)"));
    EXPECT_THAT(bytes, HasSubstr(R"("filterPipeDictionary":[{},{},{},{},{}],"treeDictionary":{},)"));
    // A window save that does not exist is written as null rather than left out.
    EXPECT_THAT(bytes, HasSubstr(R"("hunger":0.0,"charWindowSave":null},)"));
    EXPECT_THAT(bytes, testing::EndsWith(R"("saveTime":0.0,"creativeSave":false})"));
}

TEST(WorldJsonTest, FloatsHaveSevenSignificantDigits) {
    using Limits = std::numeric_limits<float>;
    // The cases sit around the edges of the format. 16777216 has eight digits and is rounded to
    // seven, giving 16777220.0. Plain notation covers 0.0001 up to 1e14, with exponents used at
    // 0.00001 and 1e15. Negative zero loses its sign, and infinity and NaN, which JSON cannot
    // express, become 0.0.
    const std::pair<float, const char*> cases[] = {{5, "5.0"},
                                                   {-0.0f, "0.0"},
                                                   {0.1f, "0.1"},
                                                   {1 / 3.0f, "0.3333333"},
                                                   {-12.75f, "-12.75"},
                                                   {0.0001f, "0.0001"},
                                                   {0.00001f, "1E-05"},
                                                   {-0.000012345f, "-1.2345E-05"},
                                                   {0.99999999f, "1.0"},
                                                   {1234567.8f, "1234568.0"},
                                                   {16777216, "16777220.0"},
                                                   {1e14f, "100000000000000.0"},
                                                   {1e15f, "1E+15"},
                                                   {Limits::max(), "3.402823E+38"},
                                                   {Limits::infinity(), "0.0"},
                                                   {Limits::quiet_NaN(), "0.0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text);
}

TEST(WorldJsonTest, AnyFloatIsWrittenTheSameAfterBeingReadBack) {
    SavedList world;
    Dice dice(1);
    for (int index = 0; index < 4000; ++index) {
        const std::uint32_t bits = dice.Bits();
        // Raw bit patterns reach tiny, huge, infinite and NaN values that a uniform range would
        // hardly produce.
        world.progressTracker.SavedStats.Set(std::to_string(index), std::bit_cast<float>(bits));
    }
    const std::string bytes = WriteWorldJson(world);
    // Texts are compared, not floats, because seven digits do not always identify a float:
    // 16777216 is written as 16777220.0 and reads back as that other number, which is then written
    // the same way.
    EXPECT_EQ(WriteWorldJson(Read(bytes)), bytes);
}

TEST(WorldJsonTest, AnyTextSurvivesAsAValueAndAsAName) {
    // The s suffix keeps the characters after the embedded zero, where a plain literal would be
    // cut off.
    const std::string text = "\"\\\a\b\f\n\r\t\0\x01/é日🌳"s;
    SavedList world;
    world.savableBlocks.baseBlockDictionary[kFront].Set(kCell, text);
    world.progressTracker.SavedObjectives.Set(text, true);
    const std::string bytes = WriteWorldJson(world);
    // Non-ASCII characters in values become UTF-16 escapes. The tree is U+1F333, and taking off
    // 0x10000 leaves 0xF333, whose upper and lower ten bits give the pair d83c and df33. The byte
    // 0x01 stays raw and the slash is not escaped.
    EXPECT_THAT(bytes, HasSubstr(R"("\"\\\a\b\f\n\r\t\0)"
                                 "\x01"
                                 R"(/\u00e9\u65e5\ud83c\udf33")"));

    const SavedList read = Read(bytes);
    EXPECT_THAT(read.savableBlocks.baseBlockDictionary[kFront], ElementsAre(Pair(kCell, text)));
    // The name's spelling in the file is not checked above, so finding it again is what proves
    // that it survived.
    EXPECT_TRUE(read.progressTracker.SavedObjectives.Contains(text));
}

TEST(WorldJsonTest, AnOlderOrLooserFileReadsWithDefaults) {
    // Unknown members are skipped, missing ones keep their defaults, and a table may be an object
    // or a list of pairs in which Value comes before Key. The checks below take these liberties
    // one by one.
    const SavedList world = Read(R"( {
        "unknown": {"deep": [1, -2.5e3, "x\/", null, true]}, "weatherSave": null, "saveTime": 7,
        "creativeSave": true, "creativeSave": null,
        "playerSave": {"health": 3}, "tutorialSave": {"treeChopped": 2.0},
        "SavedInventories": [{"Value": {"inventoryItems": [null, {"itemID": 4, "quantity": 2}]}, "Key": "Main"}],
        "progressTracker": {"SavedStats": {"a": 1, "b": 2, "a": 3}},
        "savableBlocks": {"treeDictionary": {"4": {}},
                          "baseMachineDictionary": [null, [{"Key": {"x": 3, "y": -7}, "Value": {}}]],
                          "intBlockDictionary": [{}, [{"Key": {"x": 3, "y": -7}, "Value": 1}]],
                          "intBlockDictionary": [[{"Key": {"x": 3, "y": -7}, "Value": 2}]]}} )");
    EXPECT_EQ(world.saveTime, 7);
    // The later of two equal members counts, and its null puts the field back to false.
    EXPECT_FALSE(world.creativeSave);
    EXPECT_FALSE(world.playerSave.charWindowSave);
    EXPECT_EQ(world.tutorialSave.treeChopped, 2);
    // A null slot becomes a default one instead of being dropped, so the slots after it keep their
    // positions.
    EXPECT_THAT(world.SavedInventories.Find("Main")->inventoryItems,
                ElementsAre(InventoryData{}, InventoryData{4, 2, 0}));
    // The name a occurs twice, with 1 and then 3. The last value wins but stays in the first one's
    // place, ahead of b.
    EXPECT_THAT(world.progressTracker.SavedStats, ElementsAre(Pair("a", 3), Pair("b", 2)));
    EXPECT_TRUE(world.savableBlocks.treeDictionary.Contains(4));
    // The null in front still takes up layer 25, so the entry lands in layer 26.
    EXPECT_TRUE(world.savableBlocks.baseMachineDictionary[kFront + 1].Contains(kCell));
    EXPECT_THAT(world.savableBlocks.intBlockDictionary[kFront], ElementsAre(Pair(kCell, 2)));
    // The second intBlockDictionary replaces the first one entirely. Its list has a single layer,
    // so the 1 that the first had put in layer 26 is gone.
    EXPECT_THAT(world.savableBlocks.intBlockDictionary[kFront + 1], testing::IsEmpty());
}

TEST(WorldJsonTest, MalformedAndExcessiveFilesAreRefusedWithTheReason) {
    const auto blockAt = [](std::string_view key) {
        return fmt::format(R"({{"Key":{},"Value":"Dirt"}})", key);
    };
    const auto blocks = [](const std::string& entries) {
        // Opens one layer and leaves out the other four, as a shorter list is accepted.
        return WithBlocks(R"("baseBlockDictionary":[[)" + entries + "]]");
    };
    const auto chest = [](std::string_view slot, int count) {
        return WithBlocks(OneEntry("containerDictionary", R"({"items":[)" + Repeated(slot, count) + "]}"));
    };
    // Some pairs separate limits that look alike. 1e39 does not fit a float at all, while 1e30
    // does and is refused by the range of saveTime, with the field named. Twenty slots of 9000
    // units fail on their sum of 180,000. With empty slots, 300 break the limit of the items
    // field, while 5000 are stopped by a limit on lists in general. The 100,000 brackets sit in an
    // unknown member, so depth is also counted in what is skipped.
    const std::pair<std::string, const char*> cases[] = {
        {"", "expected {"},
        {"null", "expected {"},
        {"[]", "expected {"},
        {"{} x", "expected the end"},
        {R"({"saveTime":1,})", "expected \""},
        {R"({"saveTime":NaN})", "expected a number"},
        {R"({"saveTime":1.})", "expected a number"},
        {R"({"saveTime":1e39})", "too large"},
        {R"({"saveTime":1e30})", "saveTime is out of range"},
        {R"({"creativeSave":1})", "expected true or false"},
        {R"({"\u12":1})", "bad escape"},
        {R"({"a":)" + std::string(100'000, '['), "nested too deeply"},
        {WithBlocks(OneEntry("intBlockDictionary", "4294967296")), "too large"},
        {WithBlocks(OneEntry("rotatableBlockDictionary", R"("SIDEWAYS")")), "name is unknown"},
        {WithBlocks(OneEntry("savablePlantDictionary", R"({"stage":-1})")), "stage is out of range"},
        {WithBlocks(R"("intBlockDictionary":[{},{},{},{},{},{}])"), "too many layers"},
        {WithBlocks(R"("treeDictionary":{"1":{"leafPositions":[{"x":1e20}]}})"),
         "savableBlocks.treeDictionary[1].leafPositions[0] is out of range"},
        {blocks("{}"), "no key"},
        {blocks(blockAt(R"({"x":0.5})")), "no cell"},
        {blocks(blockAt(R"({"x":1e20})")), "no cell"},
        {blocks(blockAt(R"({"x":90000})") + "," + blockAt(R"({"y":90000})")), "spans too many cells"},
        {chest(R"({"quantity":2000000000})", 1),
         "savableBlocks.containerDictionary[25][3, -7].items[0].quantity is out of range"},
        {R"({"SavedInventories":{"Main":{"inventoryItems":[{},{"quantity":-2}]}}})",
         R"(SavedInventories["Main"].inventoryItems[1].quantity is out of range)"},
        {R"({"progressTracker":{"SavedStats":{")" + std::string(2000, 'a') + R"(":1}}})",
         R"(progressTracker.SavedStats["aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..."] is too long)"},
        {chest(R"({"quantity":9000})", 20), "too many units"},
        {chest("{}", 300), "items is too long"},
        {chest("{}", 5000), "list is too long"},
    };
    for (const auto& [bytes, reason] : cases) {
        const ParsedWorld parsed = ReadWorldJson(bytes);
        EXPECT_EQ(parsed.world, nullptr) << reason;
        // Only part of the message has to match, so most cases leave out the path in front of the
        // reason.
        EXPECT_THAT(parsed.error, HasSubstr(reason));
    }
}

TEST(WorldJsonTest, ACutFileIsRefusedAndADamagedOneIsRefusedOrCanBeSavedAgain) {
    const std::string whole = FullFile();
    Dice dice(2);
    for (std::size_t index = 0; index < whole.size(); index += 3) {
        // Each cut loses at least the closing brace, so no prefix may pass as a complete world.
        // Index 0 tries the empty file.
        ASSERT_EQ(ReadWorldJson(whole.substr(0, index)).world, nullptr) << index;
        std::string damaged = whole;
        damaged[index] = static_cast<char>(dice.Bits());
        const auto world = ReadWorldJson(damaged).world;
        // A changed byte may still leave valid text, such as another digit. Whatever is accepted
        // must then be writable in a form that the reader accepts too, or the next save would lose
        // the world.
        ASSERT_TRUE(!world || ReadWorldJson(WriteWorldJson(*world)).world) << damaged;
    }
}

}  // namespace
}  // namespace brindlecot
