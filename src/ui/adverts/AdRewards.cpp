/*
 * Draws an offer from the advert brackets by the player's chapter progress, and hands a chosen
 * reward over to the inventory.
 */
#include "ui/adverts/AdRewards.h"

#include <algorithm>
#include <ranges>

#include "core/DataManager.h"
#include "inventory/PlayerInventory.h"
#include "ui/progress/ProgressManager.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

// A bracket that requires no chapters qualifies at once, so it can serve as the fallback for a new
// player.
bool Qualifies(const AdItemBracket& bracket) {
    return std::ranges::all_of(bracket.chapterCompletedRequired, [](const std::string& title) {
        return ProgressManager::instance->IsChapterCompleted(title);
    });
}

void Pick(std::vector<ItemAndAmount>& offer, const std::vector<ItemAndAmount>& rewards, int count) {
    for (int i = 0; i < count && !rewards.empty(); ++i) {
        offer.push_back(rewards[static_cast<std::size_t>(
            GetEngine().GetRandom().Range(0, static_cast<int>(rewards.size())))]);
    }
}

}  // namespace

std::vector<ItemAndAmount> AdRewards::DrawOffer() {
    std::vector<ItemAndAmount> offer;
    // Searched from the back, so later brackets take precedence: if the first two of three
    // qualify, the second is used.
    const auto brackets = GetData().GetAdBrackets() | std::views::reverse;
    if (const auto bracket = std::ranges::find_if(brackets, Qualifies); bracket != brackets.end()) {
        Pick(offer, bracket->mainRewardItems, bracket->numOfItemsToShow);
        Pick(offer, bracket->altRewardItems, bracket->numOfAltItemToShow);
    }
    return offer;
}

// Needs a world whose sounds and player are linked, as both are used unchecked.
void AdRewards::PayOut(const ItemAndAmount& reward) {
    const WorldLinks& links = GetWorld().links;
    links.sounds->PlayPickup(links.player->GetPosition());
    // The metadata comes from the item's definition, not from the reward.
    GetInventory().AddToBag({reward.item, reward.amount, reward.item->metaData});
}

}  // namespace brindlecot
