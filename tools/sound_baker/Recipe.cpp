/*
 * Reads a sound's recipe from JSON and refuses it if anything is misspelt or out of range. Names
 * are checked on the raw JSON, because the conversion to a Recipe ignores fields it does not know;
 * values are checked on the converted result, with defaults filled in.
 */
#include "sound_baker/Recipe.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "sound_baker/Signal.h"

namespace brindlecot {

// Fields left out of the JSON keep the defaults of the struct. These lists also supply the known
// names for RejectUnknownFields, so a field added to the struct but not here would be refused in a
// recipe.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Layer, source, hz, glide, q, formants, attack, decay, gain,
                                                at, notes, grains, span, spread)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Recipe, about, loop, room, trim, layers)

namespace {

// Compares the names at one level only, so layers need calls of their own.
void RejectUnknownFields(const nlohmann::json& given, const nlohmann::json& known) {
    for (const auto& field : given.items()) {
        if (!known.contains(field.key())) throw std::runtime_error("unknown field \"" + field.key() + '"');
    }
}

void Check(const Layer& layer) {
    if (std::min({layer.hz, layer.glide, layer.q, layer.attack, layer.decay}) <= 0) {
        throw std::runtime_error("hz, glide, q, attack and decay must be above 0");
    }
    // Must come before the next check, as taking the minimum of an empty range is undefined.
    if (layer.at.empty() || layer.notes.empty()) throw std::runtime_error("at and notes must not be empty");
    if (std::min(std::ranges::min(layer.at), layer.span) < 0) throw std::runtime_error("a time is negative");
}

void Check(const Recipe& recipe) {
    // The sound is wrapped around the loop's samples, so a loop needs one at least.
    if (recipe.loop > 0 && ToSamples(recipe.loop) == 0)
        throw std::runtime_error("a loop must be at least one sample long");
    std::ranges::for_each(recipe.layers, [](const Layer& layer) { Check(layer); });
}

}  // namespace

Recipe LoadRecipe(const std::filesystem::path& file) {
    std::ifstream text(file);
    // Else a missing file is reported as a syntax error at its first character.
    if (!text) throw std::runtime_error("cannot be read");
    const auto json = nlohmann::json::parse(text);
    RejectUnknownFields(json, Recipe{});
    // Unlike the other fields, the layers are required: at throws when they are missing.
    for (const auto& layer : json.at("layers")) RejectUnknownFields(layer, Layer{});
    auto recipe = json.get<Recipe>();
    Check(recipe);
    return recipe;
}

}  // namespace brindlecot
