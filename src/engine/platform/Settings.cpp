/*
 * Keeps typed settings in memory and stores them as one JSON object. Loading happens once, in the
 * constructor, and skips members it cannot use; saving writes all values, but only after a change.
 */
#include "engine/platform/Settings.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace brindlecot {
namespace {

constexpr std::size_t kSizeLimit = std::size_t{1} << 20;
constexpr int kIndent = 2;

template <typename Number>
std::optional<Settings::Value> ToNumber(const nlohmann::json& json) {
    // Checked before converting, which would garble a number that does not fit: 3000000000 exceeds
    // the largest int and is refused.
    if (std::abs(json.get<double>()) > std::numeric_limits<Number>::max()) return std::nullopt;
    return json.get<Number>();
}

// The JSON form decides the type: 1 becomes an int and 1.0 a float.
std::optional<Settings::Value> ToValue(const nlohmann::json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_integer()) return ToNumber<int>(json);
    if (json.is_number_float()) return ToNumber<float>(json);
    return std::nullopt;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file(std::move(file)) {
    std::error_code error;
    if (std::filesystem::exists(this->file, error)) Load();
}

void Settings::Load() {
    // An unreadable or oversized file becomes empty text, which fails to parse without throwing
    // and so takes the same path as malformed JSON.
    const auto json = nlohmann::json::parse(Files::Read(file, kSizeLimit).value_or(""), nullptr, false);
    if (!json.is_object()) {
        Log::Warning("{} is damaged; using the default settings", file.string());
        return;
    }
    for (const auto& [key, member] : json.items()) {
        if (auto value = ToValue(member)) {
            values.emplace(key, std::move(*value));
        } else {
            Log::Warning("{}: \"{}\" is damaged; using its default", file.string(), key);
        }
    }
}

void Settings::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new entry starts as int 0, so without `isNew` setting an absent key to 0 would go
    // unnoticed.
    changed = changed || isNew || entry->second != value;
    entry->second = std::move(value);
}

void Settings::Save() {
    if (!changed) return;
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        nlohmann::json& member = json[key];
        std::visit([&member](const auto& held) { member = held; }, value);
    }
    // Replaces invalid UTF-8, on which dump would otherwise throw.
    const std::string text = json.dump(kIndent, ' ', false, nlohmann::json::error_handler_t::replace);
    if (const std::error_code error = Files::WriteAtomically(file, text)) {
        Log::Error("Cannot save {}: {}", file.string(), error.message());
        return;
    }
    // Reached only after a successful write, so the next Save retries a failed one.
    changed = false;
}

}  // namespace brindlecot
