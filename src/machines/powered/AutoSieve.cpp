/*
 * Draws one result a cycle from the siftings of the current recipe, and shows the sieved
 * ingredient as particles.
 */
#include "machines/powered/AutoSieve.h"

#include "core/EffectNames.h"
#include "engine/graphics/ParticleSystem.h"
#include "machines/Siftings.h"

namespace brindlecot {

void AutoSieve::SetUp() {
    PoweredMachine::SetUp();
    AttachEffect(Effects::kElectricSieve, {});
}

bool AutoSieve::OutputItems() {
    // A draw left over from a full output is offered again, so waiting cannot change the result.
    if (itemToBeOutput.IsEmpty()) itemToBeOutput = DrawSiftings(GetRecipe());
    if (isOutputFull(itemToBeOutput)) return false;
    AddItemToOutPut(std::exchange(itemToBeOutput, {}));
    return true;
}

void AutoSieve::StartProcessing() {
    ps->SetPicture(GetRecipe().recipeItems.front().item->itemSprite);
    ps->Play();
}

}  // namespace brindlecot
