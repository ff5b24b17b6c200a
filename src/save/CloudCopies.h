#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "save/IWorldList.h"

namespace brindlecot {

struct SavedGame;

/// Moves worlds between the data folder and the game service's cloud. Each transfer carries its own state,
/// so transfers may overlap, and each ends in time whether or not the service ever answers.
class CloudCopies final : public Component {
public:
    /// Seconds that one step of a transfer is waited for.
    static constexpr double MAX_CLOUD_LOAD_TIME = 10;
    /// Seconds that a text stays on the list's blocker.
    static constexpr float NO_SAVES_PROMPT_HIDE_DELAY = 2;
    static constexpr std::string_view NO_SAVES_FOUND_PROMPT = "NO SAVES FOUND";

    void SetWorldList(IWorldList& list) { worldList = list; }

    void Upload(const std::string& saveName);
    void Delete(const std::string& saveName);

    /// Takes every copy whose local world is missing, unreadable or played for less time, but never the one
    /// of the world being played. Ends with a text on the list's blocker when there is no copy or one fails,
    /// and otherwise with `done`.
    void PullAll(std::function<void()> done);

private:
    struct Pull;
    /// Receives the text that says what went wrong; it is empty on success.
    using Outcome = std::function<void(const std::string& failure)>;

    void Open(const std::string& saveName, Outcome done, std::function<void(const SavedGame&)> use);
    void Commit(SavedGame game, Outcome done);
    void PullNext(std::shared_ptr<Pull> pull);
    void Download(const SavedGame& game, Outcome done);
    std::string Apply(const std::string& saveName, const std::string& bytes);
    void ShowOnBlocker(const std::string& text);

    /// Wraps `next` so that it runs exactly once: with the first answer, or with `whenLate`.
    template <typename Answer>
    std::function<void(const Answer&)> WithDeadline(Answer whenLate, auto next);

    /// Wraps a callback so that an answer that comes after the menu has gone is dropped.
    auto WhileAlive(auto callback);

    Handle<IWorldList> worldList;
};

}  // namespace brindlecot
