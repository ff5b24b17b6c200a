/*
 * Runs uploads, deletions and pulls as chains of callbacks on the cloud service. An upload opens
 * the named save and commits the local world file to it; a pull lists the copies, then opens,
 * reads and applies them one after another. The steps for one copy hand along a single `done`,
 * which WithDeadline lets through once, so an outcome after the timeout reports nothing.
 * WhileAlive stands between the service and the steps that use this component.
 */
#include "save/CloudCopies.h"

#include <fmt/chrono.h>

#include <ctime>
#include <deque>

#include "core/EventManager.h"
#include "core/Localisation.h"
#include "engine/platform/Log.h"
#include "save/GameManager.h"
#include "save/WorldBytes.h"
#include "save/WorldFiles.h"
#include "services/Services.h"

namespace brindlecot {
namespace {

constexpr std::string_view kOpenFailed = "Failed to Open save {0}";
constexpr std::string_view kReadFailed = "Failed to Read save {0}";
constexpr std::string_view kWriteFailed = "Failed to Write save {0}";
constexpr std::string_view kUploadFailed = "Failed to Upload save {0}";

CloudSaves& Cloud() {
    return GetServices().GetCloudSaves();
}

bool IsSignedIn() {
    return GetServices().GetGameService().IsSignedIn();
}

bool ShouldReplaceLocalWorld(const std::string& saveName, const SavedList& copy) {
    if (!WorldFiles::IsTaken(saveName)) return true;
    Log::Info("{} already exists", saveName);
    // The file of the active world will be written again from the live record at the next save, so
    // a copy put there now would be lost.
    if (saveName == GameManager::instance->GetActiveSaveName()) return false;
    const auto local = WorldFiles::Load(saveName);
    // A local file that cannot be loaded gives way to the copy. Equal play times keep the local
    // world: a copy with 120 seconds does not replace a local 120, one with 121 does.
    return !local || copy.playerSave.playTime > local->playerSave.playTime;
}

}  // namespace

struct CloudCopies::Pull {
    std::deque<SavedGame> remaining;
    /// Emptied once a text on the blocker has taken over the job of releasing it.
    std::function<void()> done;
};

template <typename Answer>
std::function<void(const Answer&)> CloudCopies::WithDeadline(Answer whenLate, auto next) {
    // The flag is shared because the service's callback and the timer each hold their own copy of
    // `once`. It is set before `next` runs, so a call made from within `next` is dropped too.
    auto once = [next, isAnswered = std::make_shared<bool>()](const Answer& answer) {
        if (!std::exchange(*isAnswered, true)) next(answer);
    };
    // An answer does not cancel the timer. When it fires afterwards, it finds the flag set and
    // does nothing.
    StartTimer("StopWaiting", MAX_CLOUD_LOAD_TIME, [once, whenLate] { once(whenLate); });
    return once;
}

auto CloudCopies::WhileAlive(auto callback) {
    // The callbacks wrapped here hold a raw `this`, which would dangle if the service answered
    // after the component was destroyed. The handle is therefore tested before each call.
    return [self = Handle<CloudCopies>(this), callback](const auto&... answer) {
        if (self) callback(answer...);
    };
}

void CloudCopies::Upload(const std::string& saveName) {
    if (!IsSignedIn()) return;
    // No blocker is up during an upload, so its failures go to the message panel.
    const Outcome done = WithDeadline(Localised(kUploadFailed, saveName), [](const std::string& failure) {
        if (!failure.empty()) SendMessage(failure);
    });
    // The deadline set above covers opening and committing together, as both report to the same
    // `done`.
    Open(saveName, done, [this, done](const SavedGame& game) { Commit(game, done); });
}

void CloudCopies::Open(const std::string& saveName, Outcome done, std::function<void(const SavedGame&)> use) {
    Cloud().Open(saveName, WhileAlive([saveName, done, use](ServiceStatus status, const SavedGame& game) {
                     if (status != ServiceStatus::Success) return done(Localised(kOpenFailed, saveName));
                     use(game);
                 }));
}

void CloudCopies::Commit(SavedGame game, Outcome done) {
    const std::string saveName = game.fileName;
    // What goes up is the world as it was last written to disk, not the live record, so a save has
    // to come before the upload for recent changes to be included.
    const auto world = WorldFiles::Load(saveName);
    if (!world) return done(Localised(kUploadFailed, saveName));
    Log::Info("Saving to {}", saveName);
    game.playedTime = world->playerSave.playTime;
    game.description = fmt::format("Saved Game at {:%c}", fmt::localtime(std::time(nullptr)));
    const auto report = [saveName, done](ServiceStatus status) {
        Log::Info("{} finished with {}", saveName, ToString(status));
        done(status == ServiceStatus::Success ? "" : Localised(kUploadFailed, saveName));
    };
    Cloud().Commit(game, SerializeToByteArray(world.get()), WhileAlive(report));
}

void CloudCopies::Delete(const std::string& saveName) {
    if (!IsSignedIn()) return;
    // This callback uses nothing of the component, so it needs no WhileAlive, and the deletion
    // still goes through after the menu has gone.
    Cloud().FetchAll([saveName](ServiceStatus status, const std::vector<SavedGame>& games) {
        if (status != ServiceStatus::Success) return;
        for (const SavedGame& game : games) {
            if (game.fileName == saveName) Cloud().Delete(game);
        }
    });
}

void CloudCopies::PullAll(std::function<void()> done) {
    Log::Info("Function PullAllCloudSaves");
    if (!IsSignedIn()) return done();
    using Listing = std::optional<std::vector<SavedGame>>;
    // An empty optional means that the listing failed or came too late, and the pull ends through
    // the caller's `done`. An empty vector means that the listing worked but holds no copies,
    // which ends in a text instead.
    const auto fetched = WithDeadline(Listing(), [this, done](const Listing& games) {
        if (!games) return done();
        Log::Info("Function SavedGamesFetched - Status Success");
        if (games->empty()) return ShowOnBlocker(Localised(NO_SAVES_FOUND_PROMPT));
        PullNext(std::make_shared<Pull>(Pull{{games->begin(), games->end()}, done}));
    });
    Cloud().FetchAll(WhileAlive([fetched](ServiceStatus status, const std::vector<SavedGame>& games) {
        fetched(status == ServiceStatus::Success ? Listing(games) : std::nullopt);
    }));
}

// Takes one copy off the queue and returns here through that copy's outcome, good or bad, so a
// failure does not stop the rest. With copies A, B and C and a failure at B, C is still tried, but
// the caller's `done` is not called at the end.
void CloudCopies::PullNext(std::shared_ptr<Pull> pull) {
    if (pull->remaining.empty()) {
        if (pull->done) pull->done();
        return;
    }
    // The name is copied out first, since pop_front destroys the entry it belongs to.
    const std::string saveName = pull->remaining.front().fileName;
    pull->remaining.pop_front();
    const Outcome done =
        WithDeadline(Localised(kReadFailed, saveName), [this, pull](const std::string& failure) {
            if (!failure.empty()) {
                ShowOnBlocker(failure);
                pull->done = nullptr;
            }
            PullNext(pull);
        });
    Open(saveName, done, [this, done](const SavedGame& game) { Download(game, done); });
}

void CloudCopies::Download(const SavedGame& game, Outcome done) {
    const auto apply = [this, saveName = game.fileName, done](ServiceStatus status,
                                                              const std::string& bytes) {
        done(status == ServiceStatus::Success ? Apply(saveName, bytes) : Localised(kReadFailed, saveName));
    };
    Cloud().Read(game, WhileAlive(apply));
}

std::string CloudCopies::Apply(const std::string& saveName, const std::string& bytes) {
    if (bytes.empty()) {
        Log::Error("Cloud Data is length of 0");
        return {};
    }
    const auto copy = Deserialize(bytes);
    if (!copy) return Localised(kReadFailed, saveName);
    // Keeping the local world counts as success. Only a write that was wanted and failed is
    // reported.
    if (ShouldReplaceLocalWorld(saveName, *copy) && !WorldFiles::Save(saveName, *copy)) {
        return Localised(kWriteFailed, saveName);
    }
    Log::Info("{} has been downloaded", saveName);
    if (worldList) worldList->RefreshList();
    return {};
}

void CloudCopies::ShowOnBlocker(const std::string& text) {
    if (worldList) worldList->UpdateBlockerAndCloseAfterX(text, NO_SAVES_PROMPT_HIDE_DELAY);
}

}  // namespace brindlecot
