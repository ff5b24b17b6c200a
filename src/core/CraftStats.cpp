#include "core/CraftStats.h"

#include "core/ItemIds.h"

namespace brindlecot {
namespace {

struct ToolStat {
    std::string_view material;
    std::string_view stat;
};

constexpr ToolStat kToolStats[] = {
    {"Diamond", "Craft Diamond Tool"}, {"Stone", "Craft Stone Tool"}, {"Iron", "Craft Iron Tool"}};

}  // namespace

std::optional<std::string_view> KindStatOfCrafted(const ItemBase& item) {
    if (item.itemType == ItemTypes::TOOLS) {
        for (const auto& [material, stat] : kToolStats) {
            if (item.itemName.find(material) != std::string::npos) return stat;
        }
    } else if (ItemIds::Contains(ItemIds::kIronOres, item.itemID)) {
        return "Craft Iron Ore";
    }
    return std::nullopt;
}

}  // namespace brindlecot
