/*
 * Keeps each saved game as a file: one line of JSON with its details, then the raw bytes. Calls
 * post their work to the reply queue inside `SignedIn`, so the account is checked when the work
 * runs, not when the call is made. Lookups list the folder afresh and go by the name in the
 * header, never by the file's own name. `Commit` settles a conflict by writing one file and then
 * removing the other copies.
 */
#include "services/local/FolderCloudSaves.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "services/GameService.h"
#include "services/local/ReplyQueue.h"

namespace brindlecot {

// Reading throws when one of these keys is missing, which is how `ReadHeader` turns away other
// JSON. It stands outside the unnamed namespace because the library finds the conversions through
// the namespace of `SavedGame`.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SavedGame, fileName, playedTime, description)

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".savedgame";
constexpr std::size_t kLongestHeader = 4096;
constexpr std::size_t kReadableLength = 32;

/// A name that every file system takes; the FNV-1a hash keeps apart what the readable part cannot.
std::string FileNameFor(std::string_view gameName) {
    std::uint64_t hash = 0xcbf29ce484222325;
    std::string readable;
    // Unsigned, because `isalnum` is undefined for negative values and a sign-extended byte would
    // change the hash.
    for (const unsigned char byte : gameName) {
        hash = (hash ^ byte) * 0x100000001b3;
        // "A b" and "Ab" both read as `Ab`, so only the hash tells their files apart. It covers
        // all bytes, also those beyond the 32 readable ones.
        if (std::isalnum(byte) && readable.size() < kReadableLength) readable += static_cast<char>(byte);
    }
    return fmt::format("{}_{:016x}{}", readable, hash, kExtension);
}

std::optional<SavedGame> ReadHeader(const fs::path& path) {
    // Zeroed, so a file that cannot be opened leaves an empty string, which fails to parse and
    // ends in the warning below.
    std::array<char, kLongestHeader> line{};
    std::ifstream(path, std::ios::binary).getline(line.data(), line.size());
    try {
        return nlohmann::json::parse(line.data()).get<SavedGame>();
    } catch (const nlohmann::json::exception&) {
        Log::Warning("{} is no saved game", path.string());
        return std::nullopt;
    }
}

/// Nothing for details that could not be read back, such as a name that is not UTF-8.
std::optional<std::string> MakeHeader(const SavedGame& game) {
    // JSON has no infinity or NaN; the library would write `null`, which does not read back as a
    // number.
    if (game.fileName.empty() || !std::isfinite(game.playedTime)) return std::nullopt;
    try {
        // `dump` escapes line breaks within the strings, so the first newline in the file ends the
        // header.
        const std::string header = nlohmann::json(game).dump() + '\n';
        // With its newline the header stays below 4096 bytes, so `getline` in `ReadHeader` can
        // take it whole.
        return header.size() < kLongestHeader ? std::optional(header) : std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

template <typename Work>
auto FolderCloudSaves::SignedIn(Work work) const {
    // The pack is empty for calls that answer with a status alone, and holds the result to fill in
    // for the others.
    return [this, work = std::move(work)](auto&... result) {
        return account.IsSignedIn() ? work(result...) : ServiceStatus::NotSignedIn;
    };
}

void FolderCloudSaves::Open(const std::string& fileName, ResultCallback<SavedGame> done) {
    replies.Post(ServiceCall::OpenSavedGame, std::move(done), SavedGame{fileName},
                 SignedIn([this](SavedGame& game) {
                     // Without a copy the result keeps the name alone, with no played time, and
                     // the call still succeeds.
                     if (const auto copies = ListCopiesOf(game.fileName); !copies.empty())
                         game = copies.front().game;
                     return ServiceStatus::Success;
                 }));
}

void FolderCloudSaves::Read(const SavedGame& game, ResultCallback<std::string> done) {
    const auto read = [this, game](std::string& bytes) {
        const auto copies = ListCopiesOf(game.fileName);
        if (copies.empty()) return ServiceStatus::Success;
        const auto content = Files::Read(copies.front().path);
        // An unreadable file and one without a header line both end as `npos`.
        const std::size_t headerEnd = content ? content->find('\n') : std::string::npos;
        if (headerEnd == std::string::npos) return ServiceStatus::StorageError;
        bytes = content->substr(headerEnd + 1);
        return ServiceStatus::Success;
    };
    replies.Post(ServiceCall::ReadSavedGame, std::move(done), std::string(), SignedIn(read));
}

void FolderCloudSaves::Commit(const SavedGame& game, std::string bytes, StatusCallback done) {
    // Not const, since moving from a const closure would copy the bytes.
    auto write = [this, game, bytes = std::move(bytes)] {
        const auto header = MakeHeader(game);
        if (!header) return ServiceStatus::Refused;
        const fs::path path = GetFolder() / FileNameFor(game.fileName);
        // A true result means that the write failed.
        if (Files::WriteAtomically(path, *header + bytes)) return ServiceStatus::StorageError;
        // Old copies go only once the new file is written, so a failed write costs none of them.
        return RemoveCopies(game.fileName, path);
    };
    replies.Post(ServiceCall::CommitSavedGame, std::move(done), SignedIn(std::move(write)));
}

void FolderCloudSaves::FetchAll(ResultCallback<std::vector<SavedGame>> done) {
    const auto fetch = [this](std::vector<SavedGame>& games) {
        for (const Copy& copy : ListCopies()) {
            // Copies of a name are neighbours, the longest played first: times of 50 and 90 arrive
            // as 90, 50, and only the 90 is kept.
            if (games.empty() || games.back().fileName != copy.game.fileName) games.push_back(copy.game);
        }
        return ServiceStatus::Success;
    };
    replies.Post(ServiceCall::FetchSavedGames, std::move(done), std::vector<SavedGame>(), SignedIn(fetch));
}

void FolderCloudSaves::Delete(const SavedGame& game, StatusCallback done) {
    const auto remove = [this, game] { return RemoveCopies(game.fileName); };
    replies.Post(ServiceCall::DeleteSavedGame, std::move(done), SignedIn(remove));
}

fs::path FolderCloudSaves::GetFolder() const {
    const auto chosen = GetEngine().GetSettings().Get<std::string>(kFolderSetting, {});
    return chosen.empty() ? defaultFolder : fs::path(chosen);
}

std::vector<FolderCloudSaves::Copy> FolderCloudSaves::ListCopies() const {
    std::vector<Copy> copies;
    std::error_code ignored;
    // With an error code, a folder that cannot be opened counts as empty instead of throwing.
    for (const auto& entry : fs::directory_iterator(GetFolder(), ignored)) {
        if (entry.path().extension() != kExtension || !entry.is_regular_file(ignored)) continue;
        if (const auto game = ReadHeader(entry.path())) copies.push_back({*game, entry.path()});
    }
    std::ranges::sort(copies, {}, [](const Copy& copy) {
        // The negated time sorts the longest first; the path gives copies with equal times a fixed
        // order.
        return std::tuple(copy.game.fileName, -copy.game.playedTime, copy.path);
    });
    return copies;
}

std::vector<FolderCloudSaves::Copy> FolderCloudSaves::ListCopiesOf(const std::string& fileName) const {
    std::vector<Copy> copies = ListCopies();
    std::erase_if(copies, [&fileName](const Copy& copy) { return copy.game.fileName != fileName; });
    return copies;
}

ServiceStatus FolderCloudSaves::RemoveCopies(const std::string& fileName, const fs::path& keep) const {
    for (const Copy& copy : ListCopiesOf(fileName)) {
        std::error_code error;
        // An empty `keep` equals no listed path, so `Delete` removes all copies. The first failure
        // ends the loop and leaves the rest.
        if (copy.path != keep) fs::remove(copy.path, error);
        if (error) return ServiceStatus::StorageError;
    }
    return ServiceStatus::Success;
}

}  // namespace brindlecot
