/*
 * Works one unit at a time: a first tap loads an item that some recipe accepts, and later taps add
 * points until the siftings are thrown out and the tray is cleared. While it is sieving, the item
 * in hand doesn't matter and none is used up. The save record holds the item, the recipe's index
 * and the points, so a loaded sieve carries on where it stood.
 */
#include "machines/hand/Sieve.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/EffectNames.h"
#include "engine/graphics/ParticleSystem.h"
#include "machines/Siftings.h"

namespace brindlecot {
namespace {

// Twelve taps make 96 points, so it takes a thirteenth to pass 100.
constexpr float kPointsPerTap = 8;
constexpr float kPointsNeeded = 100;
/// The part of the tray that shows above its front bar.
constexpr Rect kFillArea = Rect::Between({-0.38f, 0.14f}, {0.38f, 0.5f});
constexpr Vec2 kUnderTheMesh{0, -0.1f};

const std::vector<MachineRecipeBase>& GetRecipes() {
    return GetData().GetHandRecipes().sieve;
}

}  // namespace

void Sieve::Init() {
    record = &OwnRecord(&SavableBlocks::sieveDictionary);
    BuildVessel(kFillArea);
    AttachEffect(Effects::kSieve, kUnderTheMesh);
    // A saved index may not fit the present list. The cast turns a negative one into a huge
    // number, so a single comparison covers both ends.
    const bool knowsRecipe = static_cast<std::size_t>(record->currentRecipeNum) < GetRecipes().size();
    if (record->isSieving && knowsRecipe && GetData().GetItemByID(record->itemID)) {
        ShowContents();
    } else {
        Clear();
    }
}

bool Sieve::Interact(const ItemBase& item, float metaData) {
    if (!record->isSieving) return Load(item, metaData);
    Advance();
    return false;
}

bool Sieve::Load(const ItemBase& item, float metaData) {
    const auto recipe = std::ranges::find_if(GetRecipes(), [&](const MachineRecipeBase& candidate) {
        // Only the first item of each recipe is compared, so every recipe here needs one, and the
        // earliest match wins.
        return candidate.recipeItems.front().Matches(item, metaData);
    });
    if (recipe == GetRecipes().end()) return false;
    record->isSieving = true;
    record->itemID = item.itemID;
    record->currentRecipeNum = static_cast<int>(recipe - GetRecipes().begin());
    ShowContents();
    return true;
}

void Sieve::Advance() {
    record->sieveAmount += kPointsPerTap;
    Jolt();
    ps->Play();
    if (record->sieveAmount < kPointsNeeded) return ShowContents();
    EjectItem(DrawSiftings(GetRecipes()[static_cast<std::size_t>(record->currentRecipeNum)]));
    Clear();
}

// The recipe's index stays behind, which does no harm because it is read only while isSieving is
// set.
void Sieve::Clear() {
    record->isSieving = false;
    record->sieveAmount = 0;
    record->itemID = ItemBase::kEmptyID;
    contents->Empty();
}

void Sieve::ShowContents() const {
    const Sprite* picture = GetData().Item(record->itemID).itemSprite;
    // The heap sinks as the points rise: five taps make 40 points and leave it at 0.6.
    contents->Show(picture, 1 - record->sieveAmount / kPointsNeeded);
    ps->SetPicture(picture);
}

}  // namespace brindlecot
