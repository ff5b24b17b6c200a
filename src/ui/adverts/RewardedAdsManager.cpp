/*
 * Connects the advert window to the video service, and draws a new offer after each payout.
 */
#include "ui/adverts/RewardedAdsManager.h"

#include "core/EventManager.h"
#include "services/Services.h"
#include "ui/adverts/AdRewards.h"
#include "ui/adverts/AdsUI.h"

namespace brindlecot {

void RewardedAdsManager::OnCreate() {
    // AdsUI must have been created by now, as the refresh below uses its carousel and button.
    adsUI.onConfirm = [this](const ItemAndAmount& reward) { TryShowRewardAd(reward); };
    RefreshAdItems();
}

void RewardedAdsManager::RefreshAdItems() {
    adsUI.RefreshCarouselItems(AdRewards::DrawOffer());
}

void RewardedAdsManager::TryShowRewardAd(const ItemAndAmount& rewardSelected) {
    AdService& ads = GetServices().GetAds();
    if (!ads.IsRewardedAdReady()) return SendMessage("Ad Loading...");
    ads.ShowRewardedAd([manager = Handle(*this), rewardSelected](AdOutcome outcome) {
        // Anything but a completed video leaves the offer as it is, so the player can try the same
        // reward again.
        if (!manager || outcome != AdOutcome::Completed) return;
        AdRewards::PayOut(rewardSelected);
        manager->RefreshAdItems();
    });
}

}  // namespace brindlecot
