/*
 * Collects the keys of the particle files into one set, then looks up each name in
 * `Effects::kAll`, so a name may be defined in any of those files.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "content_check/Checks.h"
#include "core/EffectNames.h"

namespace brindlecot {

void CheckEffects(const DataFileTexts& files, Findings& findings) {
    // The game reads every data/particles*.json into one table, as here.
    std::set<std::string, std::less<>> effects;
    for (const auto& [file, text] : files) {
        if (!file.starts_with("data/particles")) continue;
        // With exceptions turned off, malformed text gives a discarded value, which is no object
        // either, so the next line reports both cases.
        const auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (!findings.Expect(parsed.is_object(), file, "the file", "an object of particle effects")) continue;
        for (const auto& entry : parsed.items()) effects.insert(entry.key());
    }
    for (const std::string_view name : Effects::kAll)
        findings.Expect(effects.contains(name), "data/particles.json", name,
                        "a particle effect of this name");
}

}  // namespace brindlecot
