#pragma once

#include <map>

#include "game/playthrough/Hands.h"

namespace brindlecot {

/// Where things stand. The player walks on row 1 of the main layer; the works stand behind, out of the way.
namespace Plot {

constexpr Site Near(int x, int y) {
    return {{x, y}, kMainLayer + 1};
}
constexpr Site Far(int x, int y) {
    return {{x, y}, kMainLayer + 2};
}

inline constexpr int kCrownReach = 4;
inline constexpr Site kTree = Near(0, 2);
inline constexpr Site kBench = Near(5, 2);
inline constexpr Site kFurnace = Near(6, 2);
inline constexpr Site kSieve = Near(7, 2);
inline constexpr Site kAnvil = Near(8, 2);
inline constexpr Site kBarrel = Near(9, 2);
inline constexpr Site kCrucible = Near(10, 3);
inline constexpr Site kEndlessStone = Near(13, 2);
inline constexpr Site kCrusher = Near(16, 2);
inline constexpr Site kGenerator = Near(20, 2);
inline constexpr Site kChests[] = {Near(5, 3), Near(6, 3), Near(5, 4), Near(6, 4)};

}  // namespace Plot

/// Knows how to come by every item of the game, from the first tree up, and keeps the surplus in chests.
class Homestead {
public:
    explicit Homestead(Hands& hands) : hands(hands) {}

    /// Fetches, gathers or makes until that many are carried.
    void Get(const std::string& itemName, int amount = 1);
    /// Makes about that many more, whatever is carried.
    void Produce(const std::string& itemName, int amount = 1);

    /// Gets the item, and taps the site with it.
    void Use(const std::string& itemName, Site site);
    /// The same, unless it stands there already.
    void Build(const std::string& blockName, Site site);
    /// Lays planks along row 1, wherever there is nothing yet.
    void Pave(int from, int to, int layer);
    void Turn(Site site, FacingDirect side);

    /// Leaves the window open, with the carried stack of the item in that slot.
    void Feed(Site machine, const std::string& itemName, int slot = 0);
    void AwaitOutput(Site machine, const std::string& itemName, int amount);
    void EmptyOut(Site machine);
    void StokeGenerator();
    void BreakLeavesInReach(int layer);

private:
    void FellTree(bool withLeaves, bool withWorms);
    void Compost();
    void Sift(const std::string& material, const std::string& wanted, int amount);
    void Hammer(const std::string& material, int amount);
    void MineEndlessStone(const std::string& tool, int amount);
    void CatchRain();
    void MeltStone(const std::string& bucket);
    void Craft(const RecipeBase& recipe, int amount);
    bool Process(Site machine, const std::string& itemName, int amount);

    void Wield(const std::string& kind);
    std::string GetFuel();
    bool Withdraw(const std::string& itemName);
    void MakeRoom();

    Hands& hands;
    std::map<std::string, int> lastWanted;
    int wishes = 0;
};

}  // namespace brindlecot
