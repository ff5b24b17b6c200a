#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataManager.h"
#include "core/definitions/MachineBase.h"

namespace brindlecot {

/// What leads to what in a survival world, amounts and odds aside. A fact is an item that the player holds
/// (its name), a block that stands in the world, a stat that was raised, or a means such as fuel.
class Road {
public:
    using Facts = std::set<std::string, std::less<>>;

    explicit Road(const DataManager& data);

    static std::string Standing(std::string_view blockName);
    static std::string Raised(std::string_view stat);

    /// Everything that a new world leads to once this many chapters are complete, rewards not counted.
    Facts Follow(std::size_t chaptersComplete) const;

    /// Whether any step gives the fact, be that step within reach or not.
    bool IsGiven(std::string_view fact) const;

    /// Whether any step other than picking it up needs the item.
    bool IsNeeded(const ItemBase& item) const;

private:
    struct Step {
        std::vector<std::string> needs;
        std::vector<std::string> gives;
    };

    void Add(std::vector<std::string> needs, std::vector<std::string> gives);
    const std::string& Name(int id) const { return data.Item(id).itemName; }

    void AddStart();
    void AddItem(const ItemBase& item);
    void AddBlock(const BlockBase& block);
    void AddBreaking(const BlockBase& block);
    void AddCrafting(const RecipeBase& recipe);
    void AddMachine(const MachineBase& machine);
    void AddHandBlocks();
    void AddLiquids();
    void AddTree(const TreeBase& tree);

    const DataManager& data;
    std::vector<Step> steps;
};

}  // namespace brindlecot
