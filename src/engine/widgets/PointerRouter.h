#pragma once

#include <map>

#include "engine/input/Touch.h"
#include "engine/widgets/Widget.h"

namespace brindlecot {

class WidgetSystem;

/// Turns touches into the pointer events of widgets, each finger on its own.
class PointerRouter {
public:
    explicit PointerRouter(const WidgetSystem& widgets) : widgets(widgets) {}

    void Route(const Touch& touch);
    /// False when the pixel is not over the interface.
    bool RouteWheel(Vec2 pixel, float notches);

private:
    struct Finger {
        PointerEvent event;
        Handle<Widget> hit;
        Handle<Widget> pressed;
        Handle<Widget> dragged;
        bool passedThreshold = false;
        /// A key's finger moves only with its button, and never drags.
        bool fromKey = false;

        const PointerEvent& Event();
    };

    void Press(const Touch& touch);
    void Move(Finger& finger, Vec2 position);
    void BeginDrag(Finger& finger);
    void Lift(Finger& finger, const Touch& touch);
    /// Offers the finger to the widget it came down on and to its ancestors, and answers the one that took
    /// it.
    Widget* Claim(Finger& finger, bool (Widget::*offer)(const PointerEvent&));
    bool IsHeldByAnother(const Widget& widget, const Finger& finger) const;

    const WidgetSystem& widgets;
    std::map<int, Finger> fingers;
};

}  // namespace brindlecot
