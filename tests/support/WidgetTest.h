/*
 * Plays fingers on a canvas by feeding the input system and running one frame after each event, so
 * the widgets handle a press and its release on separate frames.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/Widgets.h"
#include "support/EngineTest.h"

namespace brindlecot {

/// An engine with a canvas and fingers. On its 1280 x 720 screen a pixel is an interface unit.
class WidgetTest : public EngineTest {
protected:
    void Down(int finger, Vec2 position) {
        input.FingerDown(finger, position);
        RunFrames(1);
    }

    void Move(int finger, Vec2 position) {
        input.FingerMove(finger, position);
        RunFrames(1);
    }

    void Up(int finger) {
        input.FingerUp(finger);
        RunFrames(1);
    }

    void Tap(Vec2 position) {
        Down(0, position);
        Up(0);
    }

    void Tap(std::string_view id) {
        const Widget* widget = widgets.Find(id);
        // On a missing widget this fails the test and leaves Tap, but the caller goes on.
        ASSERT_NE(widget, nullptr) << id;
        // Layout is in interface units and fingers are in pixels, hence the conversion.
        Tap(widgets.ToPixels(widget->GetRect()).Centre());
    }

    static Place Box(float x, float y, float width = 100, float height = 100) {
        return Place::At(Align::TopLeft, {x, y}, {width, height});
    }

    Input& input = engine.GetInput();
    WidgetSystem& widgets = engine.GetWidgets();
    Canvas& canvas = CreateObject().AddComponent<Canvas>();
};

}  // namespace brindlecot
