#pragma once

#include "content_check/Findings.h"
#include "core/content/DefinitionLoader.h"

namespace brindlecot {

/// Past a sum of 1, the least likely entries of a weighted list lose their share.
inline constexpr std::string_view kFairChances = "chances that leave every entry its share";

inline double SumChances(const std::vector<ItemAndAmount>& weighted) {
    double sum = 0;
    for (const ItemAndAmount& entry : weighted) sum += 1.0 / entry.amount;
    return sum;
}

/// Every id and name that the rules rely on exists, with the class and type they expect.
void CheckFixedItems(const DataManager& data, Findings& findings);

/// Every particle effect that the game attaches by name is defined.
void CheckEffects(const DataFileTexts& files, Findings& findings);

/// Every tree kind is complete and grows a top trunk log whatever the random draws.
void CheckTrees(const DataManager& data, Findings& findings);

/// Keys are unique, figures usable, sprite lists as long as their readers expect, and drop lists sound.
void CheckItems(const DataManager& data, Findings& findings);

/// Recipes fit their machines and the crafting panel, and every tab has something to show.
void CheckRecipes(const DataManager& data, Findings& findings);

/// No chain of recipes gives back more than went into it.
void CheckCraftingLoops(const DataManager& data, Findings& findings);

/// Every item has a use and can be had without rewards or adverts; every objective can be met in its chapter.
void CheckReach(const DataManager& data, Findings& findings);

/// Chapters, trackers and advert brackets are complete, and their names can be saved.
void CheckProgress(const DataManager& data, Findings& findings);

}  // namespace brindlecot
