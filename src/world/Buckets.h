#pragma once

#include <array>
#include <optional>

#include "core/Enums.h"
#include "core/ItemIds.h"

/// What buckets become when they are filled and poured. All numbers are item ids.
namespace brindlecot::Buckets {

struct Filled {
    int itemID;
    LiquidType liquid;
    int emptyID;
    /// Pouring it leaves no bucket.
    bool usedUp = false;

    /// The source block that it pours.
    constexpr int GetBlockID() const {
        return liquid == LiquidType::WATER ? ItemIds::kWaterBlock : ItemIds::kLavaBlock;
    }

    /// The empty bucket that pouring it leaves, if any.
    constexpr std::optional<int> Leaves() const { return usedUp ? std::nullopt : std::optional(emptyID); }
};

inline constexpr std::array kFilled{
    Filled{ItemIds::kClayWaterBucket, LiquidType::WATER, ItemIds::kClayBucket},
    Filled{ItemIds::kClayLavaBucket, LiquidType::LAVA, ItemIds::kClayBucket, true},
    Filled{ItemIds::kIronWaterBucket, LiquidType::WATER, ItemIds::kIronBucket},
    Filled{ItemIds::kIronLavaBucket, LiquidType::LAVA, ItemIds::kIronBucket},
};

/// Null for anything but a filled bucket.
constexpr const Filled* Find(int itemID) {
    for (const Filled& bucket : kFilled) {
        if (bucket.itemID == itemID) return &bucket;
    }
    return nullptr;
}

/// Null for anything but a bucket of that liquid.
constexpr const Filled* Find(int itemID, LiquidType liquid) {
    const Filled* bucket = Find(itemID);
    return bucket && bucket->liquid == liquid ? bucket : nullptr;
}

/// The item once it is full of the liquid; nothing for anything but an empty bucket.
constexpr std::optional<int> Fill(int emptyID, LiquidType liquid) {
    for (const Filled& bucket : kFilled) {
        if (bucket.emptyID == emptyID && bucket.liquid == liquid) return bucket.itemID;
    }
    return std::nullopt;
}

}  // namespace brindlecot::Buckets
