/*
 * Checks the fading of layers, the layer display and the named particle effects of VFXManager.
 * FadeAllOtherLayers sets the active layer, and the first two tests compare tints or captured
 * pictures before and after such a change.
 */
#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "environment/VFXManager.h"
#include "support/GameTest.h"

namespace brindlecot {
namespace {

using VFXManagerTest = FlatWorldTest;

TEST_F(VFXManagerTest, OtherLayersFadeAndAllFadeMoreTheDeeperTheActiveOne) {
    auto& vfx = GetWorld().GetObject().AddComponent<VFXManager>(10.0f);
    const SpriteRenderer& main = *Place("Stone", Cell{0, 2}).renderer;
    const SpriteRenderer& back = *Place("Stone", {{0, 2}, kBackLayer}).renderer;
    // The active layer loses a tenth per layer number, the others a further 0.4: 0.9 and 0.5 here.
    // With layer 4 active it is 0.6 for the back and 0.2 for the main layer.
    EXPECT_FLOAT_EQ(main.GetTint().a, 0.9f);
    EXPECT_FLOAT_EQ(back.GetTint().a, 0.5f);
    EXPECT_FLOAT_EQ(vfx.GetOpacity(kBackLayer, 0.5f), 0.2f);

    vfx.FadeAllOtherLayers(4);
    EXPECT_FLOAT_EQ(main.GetTint().a, 0.2f);
    EXPECT_FLOAT_EQ(back.GetTint().a, 0.6f);

    vfx.EnableDisableTransparency();
    EXPECT_EQ(main.GetTint().a, 1);
    EXPECT_EQ(vfx.GetOpacity(kBackLayer, 0.5f), 0.5f);
}

TEST_F(VFXManagerTest, TheDisplayButtonMarksTheActiveLayerThenAllThenNone) {
    VFXManager& vfx = *VFXManager::instance;
    Place("Stone", {{-1, 3}, kBackLayer});
    const auto press = [&] {
        vfx.ChangeLayerDisplay();
        return GetEngine().GetGraphics().Capture(Graphics::Interface::Hidden);
    };
    const Image single = press();
    const Image all = press();
    const Image off = press();
    EXPECT_FALSE(single == off || single == all || all == off);

    vfx.FadeAllOtherLayers(0);
    // The fourth press begins the round again. Two presses later the display is off, and the
    // picture is the same because the front layer has nothing to mark.
    const Image onlyTheEmptyFrontLayer = press();
    press();
    EXPECT_TRUE(press() == onlyTheEmptyFrontLayer);
}

TEST_F(VFXManagerTest, NamedEffectsHangWhereTheyAreToldAndUnknownOnesAreNone) {
    SceneObject& block = *Place("Stone", Cell{4, 2}).object;
    block.SetRotation(180);
    for (const auto* name :
         {"MachineSmoke", "FirePlace", "CruciblePS", "ElectricSieve", "BarrelConverted", "TorchPS"}) {
        const ParticleSystem* effect = VFXManager::AttachParticleSystem(name, block, {4, 2.5f}, kMainLayer);
        ASSERT_TRUE(effect) << name;
        // The place is given in world terms: turned with the block, 0.5 above its centre would end
        // at 1.5.
        EXPECT_NEAR(effect->GetObject().GetPosition().y, 2.5f, 0.001f);
    }
    EXPECT_EQ(VFXManager::AttachParticleSystem("Fireworks", block, {}, kMainLayer), nullptr);
}

}  // namespace
}  // namespace brindlecot
