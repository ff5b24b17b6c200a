/*
 * Checks each item by itself, then the first log and the creatures' drops. `CheckItem` tests what
 * all items share, adds demands that depend on type or class, and passes on to `CheckDrops` for
 * blocks and `CheckSpriteList` for sprites. A fault does not stop the checks that follow, so one
 * item can give several lines. `CheckFixedItems` must have passed before, because the sapling log
 * is used without a test for null.
 */
#include "content_check/Checks.h"
#include "core/ItemIds.h"
#include "core/content/ItemKinds.h"
#include "player/touch/BlockDrops.h"

namespace brindlecot {
namespace {

using namespace ItemIds;

constexpr std::size_t kConnectionSprites = 6;
constexpr std::size_t kOneWaySprites = 20;
constexpr std::size_t kHopperSprites = 4;
constexpr std::size_t kCropStages = 4;
constexpr std::size_t kLiquidLooks = 3;

// The hopper is an `ItemTransferBase` too, so it is sorted out here by id. Pipes outside the named
// families need `kConnectionSprites`.
std::size_t CountSpritesOfItemPipe(int id) {
    if (id == kHopper) return kHopperSprites;
    if (Contains(kOneWayPipes, id)) return kOneWaySprites;
    return Contains(kExtractingPipes, id) || Contains(kSplitPipes, id) ? 2 : kConnectionSprites;
}

/// How many sprites the block's behaviour picks from.
std::size_t CountSpritesOf(const ItemBase& item) {
    // The first branch that fits decides. A tileable `ElectricBase` needs 2 * 6 = 12 sprites; a
    // tileable `LiquidTransferBase` needs 3 * 6 = 18, and one that is not needs 3. A
    // `DecorativeBase` that is neither a hatch nor the torch must have an empty list.
    const int id = item.itemID;
    if (item.As<BasePlant>()) return kCropStages;
    if (item.As<ItemTransferBase>()) return CountSpritesOfItemPipe(id);
    if (const auto* electric = item.As<ElectricBase>())
        return electric->tileable ? 2 * kConnectionSprites : 1;
    if (const auto* liquid = item.As<LiquidTransferBase>())
        return kLiquidLooks * (liquid->tileable ? kConnectionSprites : 1);
    if (const auto* decorative = item.As<DecorativeBase>())
        return decorative->IsHatch() ? 2 : id == kTorch ? 1 : 0;
    return id == kWaterMachine || Contains(kBlockBreakers, id) || Contains(kBlockPlacers, id) ? 2 : 1;
}

void CheckSpriteList(const ItemBase& item, Findings& findings) {
    const auto check = [&](const std::vector<const Sprite*>& sprites) {
        const std::size_t count = CountSpritesOf(item);
        findings.Expect(sprites.size() == count, item, fmt::format("a list of {} sprites", count));
    };
    // The visitor sees the item as its own class, so `requires` can pick out at compile time the
    // classes that have such a list. A class with neither member is not checked.
    VisitAsOwnKind(item, [&](std::string_view, const auto& own) {
        if constexpr (requires { own.altSprites; }) check(own.altSprites);
        if constexpr (requires { own.sprites; }) check(own.sprites);
    });
}

void CheckDrops(const DataManager& data, const BlockBase& block, Findings& findings) {
    const bool isHammered = block.itemName == ItemNames::kStone || block.itemName == ItemNames::kSand;
    // Only a block that drops itself may leave the list empty, and stone and sand may not even
    // then.
    findings.Expect(
        !block.altDropItems.empty() || (block.blockDropMode == BlockDropMode::DROP_SELF && !isHammered),
        block, "altDropItems");
    if (block.blockDropMode == BlockDropMode::DROP_ALT) {
        // A list of A, B, A passes and A, B does not. With fewer than two drops there is nothing
        // to repeat.
        findings.Expect(
            block.altDropItems.size() < 2 || block.altDropItems.back() == block.altDropItems.front(), block,
            "the last drop, which is never drawn, to repeat the first");
    }
    if (block.blockDropMode == BlockDropMode::DROP_ALT_ON_CHANCE) {
        // Under a crook every chance grows, and the silk worm's joins them.
        const double crook = 1 - BlockDrops::kCrookModifier;
        // An amount n in these lists stands for a chance of 1 in n, so amounts of 2, 4 and 4 add
        // up to 1 and just fit. Oak leaves have less room than that, as the crook's share and the
        // silk worm's are taken off first.
        const double room = block.itemID == kOakLeaf ? crook - 1.0 / BlockDrops::kSilkWormOdds : 1;
        findings.Expect(SumChances(block.altDropItems) <= room, block, kFairChances);
    }
    if (block.As<BasePlant>()) {
        // The ripe plant is a block of its own, tied to this one by name alone, so renaming one
        // without the other is caught here.
        const BlockBase* ripe = data.GetBlockByName(block.itemName + std::string(BasePlant::kGrownSuffix));
        findings.Expect(
            ripe && ripe->itemType == ItemTypes::PLANTS && ripe->blockDropMode == BlockDropMode::DROP_ALT,
            block, "a ripe plant of its name followed by Grown, which drops the harvest");
    }
}

void CheckItem(const DataManager& data, const ItemBase& item, Findings& findings) {
    // A lookup gives one item for an id, so when two items share it, at least one of them is not
    // the item found and is reported. The line below does the same for names.
    findings.Expect(item.itemID >= 0 && data.GetItemByID(item.itemID) == &item, item, "an id of its own");
    findings.Expect(data.GetItemByName(item.itemName) == &item, item, "a name of its own");
    findings.Expect(item.itemType != ItemTypes::NULL_ && item.stackLimit > 0 && !item.description.empty(),
                    item, "an itemType, a stackLimit and a description");
    findings.Expect(item.itemCatagory != ItemCatagory::WEAPONSARMOUR, item, "a category that has a tab");
    if (item.IsToolOrWeapon()) {
        const auto* tool = item.As<ToolBase>();
        // An item that is not a `ToolBase` gives null here, and fails before its figures are read.
        findings.Expect(tool && tool->durability > 0 && tool->speedMultiplier > 0, item,
                        "a durability and a speed");
    }
    // The game gives these types their behaviour by type alone, and that behaviour reads the item as its
    // kind.
    if (item.itemType == ItemTypes::CABLES)
        findings.Expect(item.As<ElectricBase>(), item, "a cable to be an ElectricBase");
    if (item.itemType == ItemTypes::CONTAINERS)
        findings.Expect(item.As<ContainerBase>(), item, "a container to be a ContainerBase");
    if (const auto* sapling = item.As<SaplingBase>()) findings.Expect(sapling->tree, item, "a tree");
    if (const auto* block = item.As<BlockBase>()) CheckDrops(data, *block, findings);
    CheckSpriteList(item, findings);
}

}  // namespace

void CheckItems(const DataManager& data, Findings& findings) {
    for (const ItemBase* item : data.ReturnAllItems()) CheckItem(data, *item, findings);

    const BlockBase& firstLog = *data.GetBlockByName(ItemNames::kSaplingLog);
    const auto isSapling = [](const ItemAndAmount& drop) { return drop.item->itemID == kSapling; };
    // `all_of` also holds for an empty list, but `CheckDrops` has already reported that for a
    // block with DROP_ALT.
    findings.Expect(firstLog.blockDropMode == BlockDropMode::DROP_ALT &&
                        std::ranges::all_of(firstLog.altDropItems, isSapling),
                    firstLog, "it always to drop a sapling");

    for (const MobDropBase& drops : data.GetMobDrops()) {
        // The limit is a plain 1 here, since no crook raises these chances.
        findings.Expect(SumChances(drops.dropChanceItems) <= 1, DataFiles::kCreatureDrops, drops.name,
                        kFairChances);
    }
}

}  // namespace brindlecot
