/*
 * Maps a crafted item to the extra stat it raises: tools by a material word in their name, other
 * items by membership of the iron ore ids.
 */
#include "core/CraftStats.h"

#include "core/ItemIds.h"
#include "core/Stats.h"

namespace brindlecot {
namespace {

struct ToolStat {
    std::string_view material;
    std::string_view stat;
};

constexpr ToolStat kToolStats[] = {{"Diamond", Stats::kCraftDiamondTool},
                                   {"Stone", Stats::kCraftStoneTool},
                                   {"Iron", Stats::kCraftIronTool}};

}  // namespace

std::optional<std::string_view> KindStatOfCrafted(const ItemBase& item) {
    if (item.itemType == ItemTypes::TOOLS) {
        // The match is a case-sensitive substring: "Iron Axe" yields kCraftIronTool, while a tool
        // with none of the three words yields nothing.
        for (const auto& [material, stat] : kToolStats) {
            if (item.itemName.find(material) != std::string::npos) return stat;
        }
    } else if (ItemIds::Contains(ItemIds::kIronOres, item.itemID)) {
        return Stats::kCraftIronOre;
    }
    return std::nullopt;
}

}  // namespace brindlecot
