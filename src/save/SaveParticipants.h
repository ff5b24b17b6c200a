#pragma once

#include <string>

// The roles that higher folders play in starting and saving a world. A component takes one on by
// registering with the game manager when it is created, and leaves it by being destroyed.

namespace brindlecot {

struct SavedList;

class ISavedWorld {
public:
    virtual ~ISavedWorld() = default;

    /// Restores or creates the world from the live record, once its scene has loaded.
    virtual void Init(int sceneIndex) = 0;

    /// False until the world has finished loading.
    [[nodiscard]] virtual bool CanSave() const = 0;
};

/// For state that changes too often to be kept in the live record, such as the hour of the day.
class ISaveContributor {
public:
    virtual ~ISaveContributor() = default;

    /// Called just before the file is written, possibly before the contributor's own first frame: one that
    /// has not restored itself yet must leave the record as it is.
    virtual void ContributeTo(SavedList& save) = 0;

    /// Called once the file has been written, or has failed to be: takes back what `ContributeTo` lent the
    /// record, so that the blocks' entries match the blocks again.
    virtual void Written() {}
};

class IThumbnailTaker {
public:
    virtual ~IThumbnailTaker() = default;

    /// Writes a picture of this frame to `WorldFiles::GetThumbnailPath(saveName)`.
    virtual void TakeSaveScreenShot(const std::string& saveName) = 0;
};

}  // namespace brindlecot
