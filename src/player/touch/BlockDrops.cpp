/*
 * Decides what a broken block yields. Draw picks a rule by the block's drop mode, and the helpers
 * apply it with the random generator, the tool in hand and a few special blocks. Block definitions
 * are only read here; a list that needs an extra entry is copied first.
 */
#include "player/touch/BlockDrops.h"

#include "core/DataManager.h"
#include "core/ItemIds.h"
#include "core/definitions/BasePlant.h"
#include "core/definitions/BlockBase.h"
#include "core/definitions/ToolBase.h"
#include "engine/Engine.h"
#include "engine/text/Text.h"
#include "world/RandomObjectSelector.h"

namespace brindlecot {

namespace {

using Stacks = std::vector<ItemAndAmount>;

bool Is(const ToolBase* tool, ToolType type) {
    return tool && tool->toolType == type;
}

ItemAndAmount One(const ItemBase& item) {
    return {&item, 1, item.metaData};
}

// Takes the entry's item and metaData but not its amount, so the result is a single item.
ItemAndAmount One(const ItemAndAmount& entry) {
    return {entry.item, 1, entry.metaData};
}

// Stone and sand give their first alternative under a hammer. With any other tool, and for other
// blocks, the block itself drops.
ItemAndAmount DrawSelf(const BlockBase& block, const ToolBase* tool) {
    const bool crumbles = block.itemName == ItemNames::kStone || block.itemName == ItemNames::kSand;
    return crumbles && Is(tool, ToolType::HAMMER) ? One(block.altDropItems.front()) : One(block);
}

/// The last entry of a longer list is never drawn. A plant gives its seed back as well.
Stacks DrawAlternative(const BlockBase& block) {
    // With three entries the index is 0 or 1. The chosen stack keeps its listed amount, unlike the
    // drops made by One.
    const int index = GetEngine().GetRandom().Range(0, static_cast<int>(block.altDropItems.size()) - 1);
    Stacks stacks{block.altDropItems[static_cast<std::size_t>(index)]};
    // The seed is found by name, by taking the grown suffix off the plant's own. A sapling is left
    // out, and a name that matches no item adds nothing.
    if (block.itemType == ItemTypes::PLANTS && block.itemID != ItemIds::kSapling) {
        const ItemBase* seed =
            GetData().GetItemByName(removeStringFromString(block.itemName, BasePlant::kGrownSuffix));
        if (seed) stacks.push_back(One(*seed));
    }
    return stacks;
}

/// The alternative's metaData N makes it come one time in N.
ItemAndAmount DrawEither(const BlockBase& block) {
    const ItemAndAmount& alternative = block.altDropItems.front();
    const float odds = alternative.metaData;
    // With odds of 4 the number lies between 0 and 4, and the alternative comes from 3 upwards, a
    // quarter of the range. Odds of 1 or less make it certain.
    return GetEngine().GetRandom().Range(0.0f, odds) >= odds - 1 ? One(alternative) : One(block);
}

const ItemBase& DrawWeighted(const BlockBase& block, const ToolBase* tool, bool infected) {
    if (block.itemID == ItemIds::kOakLeaf && Is(tool, ToolType::CROOK)) {
        // A copy, because the silk worm must not end up in the block's own list. An infested leaf
        // does not get this extra entry.
        Stacks chances = block.altDropItems;
        if (!infected) chances.push_back({&GetData().Item(ItemIds::kSilkWorm), BlockDrops::kSilkWormOdds, 0});
        return RandomObjectSelector::GetRandomItemFromDropChances(chances, BlockDrops::kCrookModifier);
    }
    if (block.itemName != ItemNames::kGravel)
        return RandomObjectSelector::GetRandomItemFromDropChances(block.altDropItems);
    // A hammer turns gravel into sand without a draw. Otherwise the selector for gravel may return
    // null, which becomes the empty item.
    if (Is(tool, ToolType::HAMMER)) return GetData().Item(ItemNames::kSand);
    const ItemBase* item = RandomObjectSelector::AlwaysGetRandomItemFromDropChances(block.altDropItems);
    return item ? *item : ItemBase::Empty();
}

}  // namespace

Stacks BlockDrops::Draw(const BlockBase& block, const ToolBase* tool, bool infected) {
    // Must come before the switch: the rules below take the first entry or draw an index, and both
    // need a list with something in it.
    if (block.altDropItems.empty()) return {One(block)};
    switch (block.blockDropMode) {
        case BlockDropMode::DROP_ALT: return DrawAlternative(block);
        case BlockDropMode::DROP_EITHER_ON_CHANCE: return {DrawEither(block)};
        case BlockDropMode::DROP_ALT_ON_CHANCE: return {One(DrawWeighted(block, tool, infected))};
        default: return {DrawSelf(block, tool)};
    }
}

}  // namespace brindlecot
