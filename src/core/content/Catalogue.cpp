/*
 * Turns the loaded definitions into one JSON document by walking their fields recursively.
 * DescribeCatalogue visits each item as its own class and passes the recipes, chapters and
 * trackers as whole lists. Describer picks the form of a value by its type, and calls itself for
 * list elements and fields.
 */
#include "core/content/Catalogue.h"

#include <nlohmann/json.hpp>
#include <ranges>

#include "core/DataManager.h"
#include "core/content/Fields.h"

namespace brindlecot {
namespace {

using Json = nlohmann::json;

/// A class, so that its overloads can call each other in any order.
struct Describer {
    // Without this overload a string would count as a range below and come out as a list of
    // characters.
    static Json Describe(const std::string& text) { return text; }
    static Json Describe(Vec2 point) { return {{"x", point.x}, {"y", point.y}}; }
    static Json Describe(Colour c) { return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
    static Json Describe(const Sprite* sprite) { return sprite ? Json(sprite->name) : Json(); }
    static Json Describe(const TreeBase* tree) { return tree ? Json(tree->name) : Json(); }

    // Writes the item's id instead of its fields, because items can refer to each other and a full
    // description might not end.
    static Json Describe(const ItemAndAmount& stack) {
        return {{"item", stack.item->itemID}, {"amount", stack.amount}, {"metaData", stack.metaData}};
    }

    template <typename Value>
    static Json Describe(const Value& value) {
        if constexpr (std::is_arithmetic_v<Value>) {
            return value;
        } else if constexpr (std::is_enum_v<Value>) {
            return EnumName(value);
        } else if constexpr (std::ranges::range<Value>) {
            // Starts as an array so that an empty list is written as [] and not as null.
            Json list = Json::array();
            for (const auto& element : value) list.push_back(Describe(element));
            return list;
        } else {
            Json fields = Json::object();
            VisitFields(value, [&](const char* name, const auto& field) { fields[name] = Describe(field); });
            return fields;
        }
    }
};

}  // namespace

Json DescribeCatalogue(const DataManager& data) {
    Json items = Json::array();
    for (const ItemBase* item : data.ReturnAllItems()) {
        VisitAsOwnKind(*item, [&](std::string_view kind, const auto& own) {
            items.emplace_back(Describer::Describe(own))["kind"] = kind;
        });
    }
    return {{"items", items},
            {"recipes", Describer::Describe(data.GetRecipes())},
            {"chapters", Describer::Describe(data.GetChapters())},
            {"trackers", Describer::Describe(data.GetTrackers())}};
}

}  // namespace brindlecot
