#pragma once

#include <deque>
#include <span>

#include "core/definitions/ItemAndAmount.h"
#include "engine/widgets/Widget.h"

namespace brindlecot {

/// A strip across which the rewards on offer drift from left to right, round and round in their order.
class AdCarousel final : public Widget {
public:
    AdCarousel() { SetClipsChildren(true); }

    void SetRewards(std::span<const ItemAndAmount> rewards);

private:
    struct ItemAndObject {
        ItemAndAmount item;
        Widget* obj;
        float x;
    };

    void Update(float seconds) override;
    void AddItemToCarousel();

    /// Rightmost first.
    std::deque<ItemAndObject> carouselObjects;

    /// Waiting for a place on the strip.
    std::deque<ItemAndAmount> itemsToDisplay;
};

}  // namespace brindlecot
