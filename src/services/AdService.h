#pragma once

#include <functional>

namespace brindlecot {

enum class AdConsentState { Unknown = 0, Granted = 1, Revoked = 2 };

enum class AdOutcome { Completed, Skipped };

/// Rewarded video adverts.
class AdService {
public:
    virtual ~AdService() = default;

    /// Starts the runtime, unless it has started. No video is ready before.
    virtual void Start() = 0;
    [[nodiscard]] virtual bool HasStarted() const = 0;

    virtual void GrantConsent() = 0;
    virtual void RevokeConsent() = 0;
    [[nodiscard]] virtual AdConsentState GetConsent() const = 0;

    [[nodiscard]] virtual bool IsRewardedAdReady() const = 0;

    /// Covers the screen with a video; game time stands still meanwhile. A video that cannot be shown counts
    /// as skipped. `done` is told at most once, perhaps after the scene that asked has gone.
    virtual void ShowRewardedAd(std::function<void(AdOutcome)> done) = 0;
};

}  // namespace brindlecot
