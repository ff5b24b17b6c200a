/*
 * Keeps one advert in stock: `LoadNext` asks again after a refusal, and a show request uses up the
 * ready one and orders another.
 */
#include "services/local/LocalAdService.h"

#include "services/local/AdvertVideo.h"
#include "services/local/ReplyQueue.h"

namespace brindlecot {

void LocalAdService::Start() {
    if (!std::exchange(started, true)) LoadNext();
}

void LocalAdService::LoadNext() {
    replies.Enqueue(ServiceCall::LoadAd, [this](bool refused) {
        ready = !refused;
        if (refused) LoadNext();
    });
}

void LocalAdService::ShowRewardedAd(std::function<void(AdOutcome)> done) {
    const bool wasReady = std::exchange(ready, false);
    if (wasReady) LoadNext();
    replies.Enqueue(ServiceCall::ShowAd, [this, wasReady, done = std::move(done)](bool refused) {
        // `hold` is set while an advert plays, so a second request is answered as skipped.
        if (refused || !wasReady || hold) {
            if (done) done(AdOutcome::Skipped);
            return;
        }
        hold.emplace();
        screen.Add<AdvertVideo>([this, done](AdOutcome outcome) {
            // Game time is released before the caller hears the outcome.
            hold.reset();
            if (done) done(outcome);
        });
    });
}

}  // namespace brindlecot
