#pragma once

#include <filesystem>

#include "services/CloudSaves.h"

namespace brindlecot {

class GameService;
class ReplyQueue;

/// Cloud saved games as files in a folder, which the setting "CloudFolder" can point at a synced one. A file
/// names its game in its first line, so the copies that a sync tool makes of a conflict are recognised.
class FolderCloudSaves final : public CloudSaves {
public:
    static constexpr std::string_view kFolderSetting = "CloudFolder";

    FolderCloudSaves(ReplyQueue& replies, const GameService& account, std::filesystem::path defaultFolder)
        : replies(replies), account(account), defaultFolder(std::move(defaultFolder)) {}

    void Open(const std::string& fileName, ResultCallback<SavedGame> done) override;
    void Read(const SavedGame& game, ResultCallback<std::string> done) override;
    void Commit(const SavedGame& game, std::string bytes, StatusCallback done) override;
    void FetchAll(ResultCallback<std::vector<SavedGame>> done) override;
    void Delete(const SavedGame& game, StatusCallback done) override;

private:
    struct Copy {
        SavedGame game;
        std::filesystem::path path;
    };

    std::filesystem::path GetFolder() const;
    /// By name, and within a name the longest played first.
    std::vector<Copy> ListCopies() const;
    std::vector<Copy> ListCopiesOf(const std::string& fileName) const;
    ServiceStatus RemoveCopies(const std::string& fileName, const std::filesystem::path& keep = {}) const;

    /// Wraps a call's work so that it is done only for a signed-in player.
    template <typename Work>
    auto SignedIn(Work work) const;

    ReplyQueue& replies;
    const GameService& account;
    std::filesystem::path defaultFolder;
};

}  // namespace brindlecot
