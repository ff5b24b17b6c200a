/*
 * Shows a video when one is ready and otherwise counts the failed tries, which can lead to a
 * delayed request. A completed video pays out, counts toward the limit and draws a new offer.
 */
#include "ui/adverts/AdsManager.h"

#include "core/EventManager.h"
#include "services/Services.h"
#include "ui/adverts/AdRewards.h"

namespace brindlecot {

namespace {

constexpr std::string_view kCooldownTimer = "Cooldown";
constexpr std::string_view kRequestTimer = "RequestAd";
constexpr double kRequestDelay = 60;

}  // namespace

void AdsManager::OnFirstFrame() {
    GetServices().GetAds().Start();
    itemsToDisplay = AdRewards::DrawOffer();
}

void AdsManager::ShowRewardAd(const ItemAndAmount& reward) {
    AdService& ads = GetServices().GetAds();
    if (!ads.IsRewardedAdReady()) return ReportNoVideo();
    watchAdClicks = 0;
    CancelTimer(kRequestTimer);
    // The outcome may arrive after this component is gone, hence the handle and the copied reward.
    ads.ShowRewardedAd([manager = Handle(*this), reward](AdOutcome outcome) {
        if (manager && outcome == AdOutcome::Completed) manager->Reward(reward);
    });
}

void AdsManager::Reward(const ItemAndAmount& reward) {
    AdRewards::PayOut(reward);
    // With a limit of 2, the third completed video starts the timer and clears the count. A
    // negative limit skips the counting.
    if (adsBeforeCooldown >= 0 && ++adsWatched > adsBeforeCooldown) {
        adsWatched = 0;
        StartTimer(kCooldownTimer, adCooldownTime, [] {});
    }
    itemsToDisplay = AdRewards::DrawOffer();
}

void AdsManager::ReportNoVideo() {
    SendMessage("Ad is stil loading...");
    // The first miss only reports; the second starts the timer, and further ones leave a running
    // timer alone.
    if (++watchAdClicks == 1 || HasTimer(kRequestTimer)) return;
    SendMessage("Requesting new ad in 60 seconds...");
    StartTimer(kRequestTimer, kRequestDelay, [] {
        GetServices().GetAds().Start();
        SendMessage("Requested new ad...");
    });
}

}  // namespace brindlecot
