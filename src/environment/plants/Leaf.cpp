/*
 * Runs a leaf's infestation and its decay, both on timers. Infect starts one timer that darkens
 * the leaf until BecomeInfested swaps its block, and another that infects one neighbour at a time.
 * The TreeManager keeps the saved state, so it is told of infection and removal through
 * LeafInfected and LeafDestroyed.
 */
#include "environment/plants/Leaf.h"

#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "core/Stats.h"
#include "engine/graphics/SpriteRenderer.h"
#include "environment/plants/TreeManager.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr std::string_view kInfectionTimer = "IncreaseInfection";
constexpr std::string_view kSpreadTimer = "SpreadInfection";

// Both the seconds until a leaf is fully infested and those between its spreads.
constexpr int kInfectionSpreadSpeed = 25;
constexpr float kRestoredDarkening = 0.75f;

// The leaf's own cell comes first, for the sake of the other layer. On its own layer the leaf
// finds itself, and Infect refuses because isInfected is already set.
constexpr Cell kTouchingCells[] = {{0, 0},   {0, -1}, {-1, 0}, {1, 0}, {0, 1},
                                   {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

}  // namespace

bool Leaf::Interact(const ItemBase& item, float /*metaData*/) {
    if (item.itemID != ItemIds::kSilkWorm || !Infect()) return false;
    Track(Stats::kUseASilkWorm);
    treeManager.LeafInfected(*this);  // At once, so that no reload loses the worm.
    return true;
}

bool Leaf::Infect() {
    if (isInfected) return false;
    StartSpreading();
    StartRepeatingTimer(kInfectionTimer, 0, 1, [this] { IncreaseInfection(); });
    return true;
}

void Leaf::RestoreInfestation() {
    StartSpreading();
    GetRenderer().SetFlashAmount(kRestoredDarkening);
    BecomeInfested();
}

void Leaf::Decay() {
    const TreeBase& kind = treeManager.GetKind();
    StartTimer("StartToDecay", GetEngine().GetRandom().Range(kind.minLeafDeacyTime, kind.maxLeafDecayTime),
               [this] {
                   const ItemBase& item = DrawDrop();
                   Drop({&item, 1, item.metaData});
                   GetWorld().RemoveTile(GetSite());
               });
}

void Leaf::onDeactivate() {
    treeManager.LeafDestroyed(*this);
}

void Leaf::StartSpreading() {
    isInfected = true;
    // One neighbour catches it per tick, and the first tick that finds none to infect ends the
    // spreading.
    StartRepeatingTimer(kSpreadTimer, kInfectionSpreadSpeed, kInfectionSpreadSpeed, [this] {
        if (!SpreadInfection()) CancelTimer(kSpreadTimer);
    });
}

void Leaf::IncreaseInfection() {
    GetRenderer().SetFlashAmount(static_cast<float>(++infectionAmount) / kInfectionSpreadSpeed);
    if (infectionAmount >= kInfectionSpreadSpeed) BecomeInfested();
}

// A leaf that caught it from a neighbour enters the tree's record here, not before. The new block
// must stay unsaved, because RestoreCrown accepts a record only where it finds the plain leaf
// block.
void Leaf::BecomeInfested() {
    CancelTimer(kInfectionTimer);
    treeManager.LeafInfected(*this);
    GetWorld().RenameTileNonSaving(GetSite(), *treeManager.GetKind().infectedLeaf);
}

bool Leaf::SpreadInfection() const {
    for (Cell offset : kTouchingCells) {
        for (int layer = kFrontLayer; layer <= kBackLayer; ++layer) {
            auto* neighbour = GetWorld().FindBehaviour<Leaf>({GetSite().cell + offset, layer});
            if (neighbour && neighbour->Infect()) return true;
        }
    }
    return false;
}

// For an infested leaf, odds of 4 draw 0 to 3 and give silk for 0, 1 and 2. Otherwise fruit is
// tried first, one time in twenty for a fruitChance of 20, and the sapling is drawn for only if
// that fails. A leaf still darkening counts as healthy, since its block has not changed yet.
const ItemBase& Leaf::DrawDrop() const {
    const TreeBase& kind = treeManager.GetKind();
    Random& random = GetEngine().GetRandom();
    if (&GetBlock() == kind.infectedLeaf) {
        const int odds = kind.infectedLeaf->altDropItems.front().amount;
        return random.Range(0, odds) <= odds / 2 ? *kind.silk : ItemBase::Empty();
    }
    if (random.Range(0.0f, kind.fruitChance) <= 1) return *kind.fruitDrop;
    return random.Range(0.0f, kind.saplingChance) <= 1 ? *kind.sapling : ItemBase::Empty();
}

}  // namespace brindlecot
