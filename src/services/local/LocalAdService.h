#pragma once

#include <optional>

#include "services/AdService.h"
#include "services/local/GameTimeHold.h"

namespace brindlecot {

class ReplyQueue;
class Widget;

/// Plays the game's own short advert in place of a network's videos.
class LocalAdService final : public AdService {
public:
    LocalAdService(ReplyQueue& replies, Widget& screen) : replies(replies), screen(screen) {}

    void Start() override;
    bool HasStarted() const override { return started; }
    void GrantConsent() override { consent = AdConsentState::Granted; }
    void RevokeConsent() override { consent = AdConsentState::Revoked; }
    AdConsentState GetConsent() const override { return consent; }
    bool IsRewardedAdReady() const override { return ready; }
    void ShowRewardedAd(std::function<void(AdOutcome)> done) override;

private:
    /// Keeps trying until a video is ready.
    void LoadNext();

    ReplyQueue& replies;
    Widget& screen;
    AdConsentState consent = AdConsentState::Unknown;
    bool started = false;
    bool ready = false;
    std::optional<GameTimeHold> hold;  ///< Exists while a video plays.
};

}  // namespace brindlecot
