/*
 * Links a sapling block to its TreeManager: planting starts a tree, a tap sparkles and hurries it,
 * and removal is reported back.
 */
#include "environment/plants/Sapling.h"

#include "core/EffectNames.h"
#include "core/definitions/SaplingBase.h"
#include "engine/graphics/ParticleSystem.h"
#include "environment/VFXManager.h"
#include "environment/plants/TreeManager.h"

namespace brindlecot {

void Sapling::Init() {
    TreeManager::Plant(*this, *GetBlock().As<SaplingBase>()->tree);
}

bool Sapling::Interact(const ItemBase& /*item*/, float /*metaData*/) {
    if (!treeManager) return false;
    // The effect is attached at the first tap and reused after that.
    if (!sparkles) sparkles = VFXManager::AttachParticleSystem(Effects::kSapling, *this);
    sparkles->Play();
    treeManager->Interact();
    return false;
}

void Sapling::onDeactivate() {
    if (treeManager) treeManager->SaplingDestroyed();
}

}  // namespace brindlecot
