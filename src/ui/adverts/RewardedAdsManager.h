#pragma once

#include "core/definitions/ItemAndAmount.h"
#include "engine/scene/Component.h"

namespace brindlecot {

class AdsUI;

/// Keeps a survival world's offer of rewards, and pays the chosen one for a video watched to its end. It goes
/// with its world, so a video that outlasts the world pays nothing.
class RewardedAdsManager final : public Component {
public:
    explicit RewardedAdsManager(AdsUI& adsUI) : adsUI(adsUI) {}

    void RefreshAdItems();
    void TryShowRewardAd(const ItemAndAmount& rewardSelected);

private:
    void OnCreate() override;

    AdsUI& adsUI;
};

}  // namespace brindlecot
