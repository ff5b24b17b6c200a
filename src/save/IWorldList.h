#pragma once

#include <string>

namespace brindlecot {

/// The menu's world list, as a pull from the cloud sees it.
class IWorldList {
public:
    virtual ~IWorldList() = default;

    virtual void RefreshList() = 0;

    /// Shows a text, already in the player's language, on the blocker and hides the blocker later.
    virtual void UpdateBlockerAndCloseAfterX(const std::string& text, float closeAfterX) = 0;
};

}  // namespace brindlecot
