#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace brindlecot {

/// The app's key-value store. Values reach the device only with `Save`. A key that is absent, or holds a
/// value of another type, reads as the fallback.
class Settings {
public:
    using Value = std::variant<int, float, std::string>;

    /// A damaged file is logged, and gives an empty store.
    explicit Settings(std::filesystem::path file);

    [[nodiscard]] bool HasKey(std::string_view key) const { return values.contains(key); }

    template <typename T>
    [[nodiscard]] T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, Value value);

    /// Replaces the file if anything has changed. A failure is logged and leaves the previous file whole.
    void Save();

private:
    void Load();

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

}  // namespace brindlecot
