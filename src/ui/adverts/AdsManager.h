#pragma once

#include <vector>

#include "core/definitions/ItemAndAmount.h"
#include "engine/scene/Component.h"

namespace brindlecot {

/// The earlier advert flow, which no scene uses: it counts the videos watched toward a cool-down, and asks
/// for a video again a minute after the player has twice found none.
class AdsManager final : public Component {
public:
    void ShowRewardAd(const ItemAndAmount& reward);

    /// -1 for no limit.
    int adsBeforeCooldown = -1;
    float adCooldownTime = 0;

private:
    void OnCreate() override { Request(Call::FirstFrame); }
    void OnFirstFrame() override;
    void Reward(const ItemAndAmount& reward);
    void ReportNoVideo();

    std::vector<ItemAndAmount> itemsToDisplay;
    int adsWatched = 0;
    int watchAdClicks = 0;
};

}  // namespace brindlecot
