#pragma once

#include <string>
#include <vector>

#include "services/ServiceStatus.h"

namespace brindlecot {

/// The details of one saved game in the cloud.
struct SavedGame {
    std::string fileName;
    double playedTime = 0;  ///< Seconds.
    std::string description;
};

/// The signed-in player's saved games. Every call fails while nobody is signed in.
class CloudSaves {
public:
    virtual ~CloudSaves() = default;

    /// Opens a game, which need not exist yet. Of conflicting copies the longest played wins. The answer
    /// carries the file name even on failure.
    virtual void Open(const std::string& fileName, ResultCallback<SavedGame> done) = 0;

    /// Answers with the bytes of an opened game: none if it was never committed.
    virtual void Read(const SavedGame& game, ResultCallback<std::string> done) = 0;

    /// Replaces an opened game's bytes, and its played time and description by those in `game`.
    virtual void Commit(const SavedGame& game, std::string bytes, StatusCallback done) = 0;

    virtual void FetchAll(ResultCallback<std::vector<SavedGame>> done) = 0;
    virtual void Delete(const SavedGame& game, StatusCallback done = {}) = 0;
};

}  // namespace brindlecot
