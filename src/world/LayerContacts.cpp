/*
 * Clears the physics contact matrix and then fills it with the layer pairs that are to meet.
 */
#include "world/LayerContacts.h"

#include "core/Layers.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace brindlecot {

void SetUpLayerContacts() {
    ContactMatrix& matrix = GetEngine().GetPhysics().GetMatrix();
    matrix.Clear();
    matrix.Set(kPlayerLayer, MaskOf(kMainLayer) | MaskOf(kPickUpLayer) | MaskOf(kMobInteractionLayer));
    matrix.Set(kMobLayer, MaskOf(kMainLayer) | MaskOf(kShadeLayer));
    matrix.Set(kCollectorZoneLayer, kDropLayers);
    // A drop layer is paired with its own block layer, so drops fall past blocks of the others.
    for (int layer = kFrontLayer; layer <= kBackLayer; ++layer) matrix.Set(DropLayerOf(layer), MaskOf(layer));
}

}  // namespace brindlecot
