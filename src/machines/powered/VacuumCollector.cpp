/*
 * Pulls dropped items into the outputs, up to the tier's number of units a cycle. SetUp picks the
 * tier by the block's place in its family and builds the trigger zone. A contact with that zone,
 * or the item-dropped event, calls CheckIfShouldProcess. OutputItems finds its drops by a separate
 * overlap query, which uses boxSize rather than contactSize.
 */
#include "machines/powered/VacuumCollector.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "machines/MachineWindow.h"
#include "machines/powered/TriggerInterface.h"
#include "world/DropObject.h"

namespace brindlecot {
namespace {

/// In the order of ItemIds::kVacuumCollectors.
constexpr std::array<VacuumCollector::Tier, 4> kTiers{{{5, 5, 1}, {9, 8.75f, 2}, {13, 13, 3}, {17, 17, 4}}};

}  // namespace

void VacuumCollector::SetUp() {
    PoweredMachine::SetUp();
    const auto& family = ItemIds::kVacuumCollectors;
    // The second member of the family has index 1 and gets {9, 8.75, 2}; an index beyond the four
    // tiers makes at() throw.
    tier = kTiers.at(static_cast<std::size_t>(std::ranges::find(family, GetBlock().itemID) - family.begin()));
    SetupZone();
}

bool VacuumCollector::OutputItems() {
    for (int taken = 0; taken < tier.numOfItemsToPickUpPerTick; ++taken) {
        DropObject* drop = DropObjectInZone();
        if (!drop) break;
        // Built before TakeOne, so that it does not depend on what is left of the drop.
        const ItemAndAmount unit{drop->GetStack().item, 1, drop->GetStack().metaData};
        if (isOutputFull(unit)) {
            if (taken > 0) ItemAdded();
            return false;
        }
        drop->TakeOne();
        AddItemToOutPut(unit);
    }
    return true;
}

void VacuumCollector::SetupZone() {
    SceneObject& zone = GetObject().CreateChild("Zone");
    zone.SetLayer(kCollectorZoneLayer);
    zone.AddComponent<TriggerInterface>(*this);
    zone.AddComponent<Collider>(Shape::Box({tier.contactSize, tier.contactSize}), Collider::Kind::Trigger);
    EventManager::StartListening(Events::kItemDropped, *this, [this] { CheckIfShouldProcess(); });
}

void VacuumCollector::BuildWindow(BlockWindow& window) {
    MachineWindow::Build(window, *this);
}

DropObject* VacuumCollector::DropObjectInZone() const {
    const Convex zone = Convex::Box(GetPosition(), {tier.boxSize, tier.boxSize});
    const Collider* found = GetEngine().GetPhysics().Overlap(zone, kDropLayers);
    return found ? found->GetObject().GetComponent<DropObject>() : nullptr;
}

}  // namespace brindlecot
