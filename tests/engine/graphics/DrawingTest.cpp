/*
 * Draws small scenes through the engine's camera and checks the pixels of the captured frame. The
 * fixture fixes the screen size and a black background, so a world point maps to a known pixel and
 * whatever differs from black was drawn. The tests change objects between captures and compare
 * single pixels or counts of them. A capture shows the scene as it stands at that moment, so time
 * has to run only where particles or rain need it to build up or fade.
 */
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RainEffect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "support/EngineTest.h"

namespace brindlecot {
namespace {

constexpr Colour kRed{1, 0, 0};
constexpr Colour kBlue{0, 0, 1};
constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
// Equal to the cleared background, so a black pixel inside a picture would count as not drawn.
constexpr Pixel kEmpty{0, 0, 0, 255};

/// A black screen of 320 x 200 pixels, 20 to a cell.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        graphics.SetScreenSize({320, 200});
        camera.SetBackground(kBlack);
    }

    SpriteRenderer& AddSprite(std::string_view name, Vec2 position) {
        return CreateObject("Sprite", position).AddComponent<SpriteRenderer>(Atlas::Get(name));
    }

    SpriteRenderer& AddSquare(Vec2 position, Colour colour) {
        SpriteRenderer& square = AddSprite("ui_white", position);
        // Dividing by the sprite's own size makes the square one cell wide and high, 20 x 20
        // pixels, whatever the size of the picture.
        square.GetObject().SetScale(Vec2{1, 1} / square.GetSprite()->size);
        square.SetColour(colour);
        return square;
    }

    Pixel PixelAt(Vec2 point) {
        const Vec2 pixel = camera.WorldToScreen(point);
        return graphics.Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    long CountDrawnPixels() {
        const Image screen = graphics.Capture();
        return std::ranges::count_if(screen.GetPixels(), [](Pixel pixel) { return pixel != kEmpty; });
    }

    Graphics& graphics = engine.GetGraphics();
    // Member initialisers run before the constructor's body, which already needs the camera to set
    // its background.
    Camera& camera = CreateObject("Camera").AddComponent<Camera>();
};

TEST_F(DrawingTest, SortingLayersComeBeforeOrdersAndMasksHideLayers) {
    SpriteRenderer& red = AddSquare({}, kRed);
    SpriteRenderer& blue = AddSquare({}, kBlue);
    EXPECT_EQ(PixelAt({}), kBluePixel);
    blue.SetSortingOrder(-26);
    EXPECT_EQ(PixelAt({}), kRedPixel);
    // The order is still -26 here, so blue can only win through its sorting layer.
    blue.SetSortingLayer(SortingLayer::Foreground);
    EXPECT_EQ(PixelAt({}), kBluePixel);
    // The mask tests the object's layer, which is separate from the sorting layer. Clearing bit 25
    // hides blue and leaves red.
    blue.GetObject().SetLayer(25);
    camera.SetCullingMask(~MaskOf(25));
    EXPECT_EQ(PixelAt({}), kRedPixel);
    red.GetObject().Destroy();
    EXPECT_EQ(PixelAt({}), kEmpty);
}

TEST_F(DrawingTest, ASpriteIsDrawnWhereverItsParentTakesIt) {
    SceneObject& parent = CreateObject();
    AddSquare({2, 0}, kRed).GetObject().SetParent(parent);
    AddSquare({}, kBlue);
    parent.SetPosition({-500, 300});
    parent.SetRotation(90);
    // The quarter turn takes the child's offset (2, 0) to (0, 2), so red lands at (-500, 302), far
    // out of view, and only the 400 pixels of blue are counted.
    EXPECT_EQ(CountDrawnPixels(), 20 * 20);

    camera.GetObject().SetPosition({-503, 301});
    // The point lies 3 cells right of the camera and 1 above it: 160 + 3 * 20 = 220 across, and
    // 100 - 20 = 80 down, since screen rows run downwards.
    EXPECT_EQ(camera.ScreenToWorld({220, 80}), (Vec2{-500, 302}));
    EXPECT_EQ(graphics.Capture().At(220, 80), kRedPixel);
}

TEST_F(DrawingTest, MirroringSwapsTheSidesOfAPicture) {
    SpriteRenderer& chequer = AddSprite("placeholder_sprite", {});
    const Pixel topLeft = PixelAt({-0.25f, 0.25f});
    EXPECT_EQ(topLeft, (Pixel{255, 0, 255, 255}));
    chequer.SetFlipX(true);
    EXPECT_EQ(PixelAt({0.25f, 0.25f}), topLeft);
    EXPECT_NE(PixelAt({-0.25f, 0.25f}), topLeft);
}

TEST_F(DrawingTest, TilesShowNoSeamsAtAnyZoom) {
    for (int i = 0; i < 121 * 81; ++i) AddSquare(Cell{i % 121 - 60, i / 121 - 40}.Centre(), kRed);
    // Off the pixel grid, so that the edges of tiles fall inside pixels.
    camera.GetObject().SetPosition({0.123f, 0.377f});
    for (const float size : {0.7f, 2.5f, 7.3f, 33.0f}) {
        camera.SetOrthographicSize(size);
        const Image screen = graphics.Capture();
        // A pixel where two tiles meet must be pure red: with black showing through, it would be
        // darker and missing from the 64000.
        EXPECT_EQ(std::ranges::count(screen.GetPixels(), kRedPixel), 320 * 200) << size;
    }
}

TEST_F(DrawingTest, TheOverlayShowsACamerasTargetClippedAndCanBeLeftOut) {
    // The main camera sees 16 cells across, so at x = 100 these squares can reach the screen only
    // through the overlay.
    AddSquare({100, 0.5f}, kRed);
    AddSquare({100, -0.5f}, kBlue);
    Camera& magnifier = CreateObject("Magnifier", {100, 0}).AddComponent<Camera>();
    magnifier.SetOrthographicSize(0.5f);
    magnifier.SetTarget(std::make_shared<Texture>(40, 40));
    graphics.SetOverlay([&](Painter& painter) {
        painter.PushClip({0, 0, 10, 100});
        painter.DrawTexture(*magnifier.GetTarget(), Rect{0, 0, 40, 40});
        painter.PopClip();
    });

    const Image screen = graphics.Capture();
    EXPECT_EQ(screen.At(5, 5), kRedPixel);
    EXPECT_EQ(screen.At(5, 35), kBluePixel);
    // The texture is 40 pixels wide, but the clip ends at 10.
    EXPECT_EQ(screen.At(15, 5), kEmpty);
    EXPECT_EQ(graphics.Capture(Graphics::Interface::Hidden).At(5, 5), kEmpty);
}

TEST_F(DrawingTest, ParticlesOutliveTheirStreamAndThenVanish) {
    auto& smoke = CreateObject().AddComponent<ParticleSystem>("MachineSmoke");
    EXPECT_EQ(CountDrawnPixels(), 0);
    smoke.Play();
    Run(10s);
    smoke.Stop();
    Run(0.5s);
    // Stopping ends the stream only. The system counts as playing until its last particle has
    // gone.
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_GT(CountDrawnPixels(), 0);
    Run(2s);
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_EQ(CountDrawnPixels(), 0);
}

TEST_F(DrawingTest, RainFallsOnlyInTheOpen) {
    auto& rain = CreateObject().AddComponent<RainEffect>();
    rain.SetIntensity(0.01f);
    Run(4s);
    EXPECT_GT(CountDrawnPixels(), 100);
    rain.SetShelterTest([](Cell) { return true; });
    // No time has passed since the shelter test was set, so it must also hide drops that are
    // already falling.
    EXPECT_EQ(CountDrawnPixels(), 0);
}

}  // namespace
}  // namespace brindlecot
