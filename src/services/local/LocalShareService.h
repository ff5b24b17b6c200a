#pragma once

#include <optional>

#include "services/ShareService.h"
#include "services/local/GameTimeHold.h"

namespace brindlecot {

class ReplyQueue;
class Widget;

/// A share sheet that shows the picture and its text, and saves numbered copies of both into a folder.
/// Game time stands still while it is open.
class LocalShareService final : public ShareService {
public:
    LocalShareService(ReplyQueue& replies, Widget& screen, std::filesystem::path folder)
        : replies(replies), screen(screen), folder(std::move(folder)) {}

    void Share(ShareRequest request, StatusCallback done) override;

private:
    ServiceStatus OpenSheet(const ShareRequest& request);
    /// Where the picture went, if it could be written.
    std::optional<std::filesystem::path> SaveCopy(std::string_view png, std::string_view text) const;

    ReplyQueue& replies;
    Widget& screen;
    std::filesystem::path folder;
    std::optional<GameTimeHold> hold;  ///< Exists while the sheet is open.
};

}  // namespace brindlecot
