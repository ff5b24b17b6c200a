/*
 * Reads particle effects from JSON and hands them out by name. The first lookup lists the data
 * resources, parses those whose path starts with the particle prefix and files their entries in
 * one map, which later lookups only search. Small readers turn single fields into colours, ranges
 * and gradients and fill in defaults. What they throw is caught per file and rethrown as an
 * `AssetError` that names the path and the entry.
 */
#include "engine/graphics/ParticleTemplate.h"

#include <nlohmann/json.hpp>

#include "engine/graphics/Atlas.h"
#include "engine/math/Colour.h"
#include "engine/platform/AssetError.h"
#include "engine/platform/Resources.h"

namespace brindlecot {
namespace {

using nlohmann::json;
using Templates = std::map<std::string, ParticleTemplate, std::less<>>;

/// From "#rrggbb" or "#rrggbbaa".
Colour ReadColour(const std::string& text) {
    const auto hex = [&](std::size_t from, std::size_t length) {
        const std::optional<std::uint32_t> value = ReadHexDigits(std::string_view(text).substr(from, length));
        if (!value) throw std::invalid_argument(text + " is no colour");
        return *value;
    };
    // Checked before any digits are taken, so both substrings lie within the text. In "#ff000080"
    // the alpha is 0x80 / 255, about 0.5.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        throw std::invalid_argument(text + " is no colour");
    return Colour::Hex(hex(1, 6), text.size() == 9 ? static_cast<float>(hex(7, 2)) / 255 : 1);
}

std::vector<Colour> ReadColours(const json& entry, const char* field) {
    std::vector<Colour> colours;
    for (const json& text : entry.value(field, json::array())) colours.push_back(ReadColour(text));
    // The list is thus never empty: a field left out means plain white.
    if (colours.empty()) colours.push_back(kWhite);
    return colours;
}

Gradient EvenlySpaced(const std::vector<Colour>& colours) {
    Gradient gradient;
    // The first key lies at 0 and the last at 1, so three colours give a step of 0.5. The `max`
    // keeps a single colour from dividing by zero.
    const float step = 1 / std::max(static_cast<float>(colours.size()) - 1, 1.0f);
    for (const Colour colour : colours)
        gradient.keys.push_back({step * static_cast<float>(gradient.keys.size()), colour});
    return gradient;
}

template <class Pair>
Pair ReadPair(const json& entry, const char* field) {
    const auto numbers = entry.value(field, std::array<float, 2>{});
    return {numbers[0], numbers[1]};
}

ParticleTemplate ReadTemplate(const json& entry) {
    using Range = ParticleTemplate::Range;
    ParticleTemplate effect{.sprite = Atlas::Find(entry.at("sprite").get<std::string>()),
                            .burst = entry.value("burst", 0),
                            .rate = entry.value("rate", 0.0f),
                            .area = ReadPair<Vec2>(entry, "area"),
                            .lifetime = ReadPair<Range>(entry, "lifetime"),
                            .speed = ReadPair<Range>(entry, "speed"),
                            .direction = ReadPair<Range>(entry, "direction"),
                            .size = ReadPair<Range>(entry, "size"),
                            .spin = ReadPair<Range>(entry, "spin"),
                            .acceleration = ReadPair<Vec2>(entry, "acceleration"),
                            .growth = entry.value("growth", 1.0f),
                            .colours = EvenlySpaced(ReadColours(entry, "colours")),
                            .palette = ReadColours(entry, "palette"),
                            .additive = entry.value("additive", false),
                            .shaded = entry.value("shaded", false)};
    if (!effect.sprite) throw std::invalid_argument("its sprite is not in the atlas");
    // A lifetime left out reads as 0 to 0 and ends here too, so the field is in effect required.
    if (effect.lifetime.min <= 0) throw std::invalid_argument("its lifetime must be above 0");
    return effect;
}

void ReadFile(const std::string& path, Templates& templates) {
    std::string name = "the file";
    try {
        const json file = json::parse(Resources::Read(path));
        for (const auto& entry : file.items()) {
            name = entry.key();
            // `emplace` keeps the entry that came first when two files use the same name.
            templates.emplace(name, ReadTemplate(entry.value()));
        }
    } catch (const std::exception& error) {
        throw AssetError(path, name + ": " + error.what());
    }
}

Templates ReadAll() {
    Templates templates;
    for (const std::string& path : Resources::List("data")) {
        if (path.starts_with("data/particles")) ReadFile(path, templates);
    }
    return templates;
}

}  // namespace

const ParticleTemplate* ParticleTemplate::Find(std::string_view name) {
    // Not changed once built, so the pointers handed out stay valid. If `ReadAll` throws, the
    // static stays unset and the next call reads everything again.
    static const Templates templates = ReadAll();
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : &found->second;
}

float ParticleTemplate::GetReach() const {
    // Distance under constant acceleration, at its worst when that points along the motion: speed
    // 3, acceleration 2 and lifetime 2 give (3 + 2) * 2 = 10.
    const float travel = (speed.max + Length(acceleration) * lifetime.max / 2) * lifetime.max;
    return Length(area) / 2 + travel + size.max * std::max(growth, 1.0f);
}

}  // namespace brindlecot
