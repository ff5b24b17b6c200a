/*
 * Plays a flat world with weighted random actions until enough frames have been counted. Act rolls
 * one action, and ReturnToTheWorld follows it, so that the next begins in a running world again.
 * The choices come from one Dice seeded by SeedOf, and a last save and reload must still reach the
 * game.
 */
#include <cstdlib>

#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "player/Player.h"
#include "support/Dice.h"
#include "support/GameTest.h"

namespace brindlecot {

namespace {

/// Touches whatever there is, with no sense at all. The game must neither crash nor write a world that it
/// cannot read. BRINDLECOT_RANDOM_MINUTES makes the run longer, as it should be under the sanitizers, and
/// BRINDLECOT_RANDOM_SEED plays other games than the two that CI repeats.
class RandomPlayerTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    Vec2 AnyPixel() {
        // From 0 to 0.999, so a pixel never lies on the far edge of the screen.
        const auto share = [this] { return static_cast<float>(dice.Below(1000)) / 1000; };
        return GetEngine().GetGraphics().GetScreenSize() * Vec2{share(), share()};
    }

    Vec2 PixelNearThePlayer() {
        // Goes 40% of the way from the centre to a random pixel: on a screen 800 wide, x lies
        // between 240 and 560.
        return Lerp(GetEngine().GetGraphics().GetScreenSize() / 2, AnyPixel(), 0.4f);
    }

    Vec2 AnyControl() {
        std::vector<WidgetInfo> controls = driver->GetWidgets();
        std::erase_if(controls, [](const WidgetInfo& info) { return !info.touchable; });
        return controls.empty() ? AnyPixel() : dice.Pick(controls).pixels.Centre();
    }

    /// One finger for each stroke, all at once.
    void Touch(const std::vector<std::pair<Vec2, Vec2>>& strokes, int frames) {
        Input& input = GetEngine().GetInput();
        const auto fingers = static_cast<int>(strokes.size());
        for (int finger = 0; const auto& [from, to] : strokes) input.FingerDown(finger++, from);
        // The share reaches 1 on the last frame, so each finger arrives at its target before it
        // lifts. A touch may quit the app, after which no more frames may run.
        for (int frame = 1; frame <= frames && !GetEngine().IsQuitting(); ++frame) {
            driver->RunFrames(1);
            const float share = static_cast<float>(frame) / static_cast<float>(frames);
            for (int finger = 0; const auto& [from, to] : strokes)
                input.FingerMove(finger++, Lerp(from, to, share));
        }
        for (int finger = 0; finger < fingers; ++finger) input.FingerUp(finger);
        for (int frame = 0; frame < 2 && !GetEngine().IsQuitting(); ++frame) driver->RunFrames(1);
        // Actions that bypass Touch add nothing here, so the test's loop ends through the touches
        // among them.
        framesPlayed += frames + 2;
    }

    void Press(Vec2 pixel, int frames) { Touch({{pixel, pixel}}, frames); }

    void Act() {
        // The bounds add up to 200, and a branch's share is the gap from the bound before it: 50
        // rolls press a control, 60 tap near the player, and a single one, 199, saves and reloads.
        const int roll = dice.Below(200);
        const auto items = GetData().ReturnAllItems();
        if (roll < 50) return Press(AnyControl(), 1 + dice.Below(20));
        if (roll < 110) return Press(PixelNearThePlayer(), 1);
        if (roll < 125) return Press(PixelNearThePlayer(), 15 + dice.Below(200));
        if (roll < 150) return Touch({{AnyControl(), AnyControl()}}, 8);
        if (roll < 160)
            return Touch({{AnyControl(), AnyPixel()}, {AnyPixel(), AnyControl()}}, 1 + dice.Below(30));
        if (roll < 185) return Hold(dice.Pick(items)->itemName);
        if (roll < 196) return InventoryScreen::instance->Close();
        if (roll < 198) return driver->Blur();
        if (roll < 199) return Player::instance->KillPlayer();
        SaveAndReload();
    }

    /// From wherever the touches have led: the menu, or out of the app.
    void ReturnToTheWorld() {
        if (!GetEngine().IsQuitting() && GameManager::instance->IsGameReached()) return;
        Restart();
        driver->Play(kWorldName);
    }

    static unsigned SeedOf(bool creative) {
        const char* seed = std::getenv("BRINDLECOT_RANDOM_SEED");
        // Doubling keeps the two modes of different seeds apart: 3 gives 6 for Creative and 7 for
        // Survival, 4 gives 8 and 9. With no seed set they are 11 and 12.
        return (seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) * 2 : 11u) + (creative ? 0 : 1);
    }

    Dice dice{SeedOf(GetParam())};
    long framesPlayed = 0;
};

TEST_P(RandomPlayerTest, DoesNoHarm) {
    const char* minutes = std::getenv("BRINDLECOT_RANDOM_MINUTES");
    // Three minutes are 3 * 60 * 60 = 10,800 frames. Text that is not a number counts as 0 and
    // skips the loop.
    const long frames = (minutes ? std::atol(minutes) : 3) * 60 * 60;
    StartFlatWorld(GetParam());
    // ReturnToTheWorld opens this world by name, so it must be on disk before the first action can
    // quit the app.
    driver->Save();
    while (framesPlayed < frames) {
        Act();
        ReturnToTheWorld();
    }
    SaveAndReload();
    EXPECT_TRUE(GameManager::instance->IsGameReached());
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomPlayerTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Creative" : "Survival"; });

}  // namespace

}  // namespace brindlecot
