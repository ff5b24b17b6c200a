/*
 * Turns touches into calls on widgets. A press records the finger with the widget it hit; later
 * touches with the same id move that finger, and a lift ends it as a click or a drop and forgets
 * it. Offers climb from the hit widget to its ancestors until one takes them. Callbacks may remove
 * widgets, so the handles are tested again between calls.
 */
#include "engine/widgets/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/WidgetSystem.h"

namespace brindlecot {
namespace {

constexpr float kDragThreshold = 10;

/// Offers an event to `first` and then to its ancestors, and answers the one that took it.
template <typename Offer>
Widget* Bubble(Widget* first, const Offer& offer) {
    for (Widget* widget = first; widget; widget = widget->GetParent()) {
        if (widget->IsInteractable() && offer(*widget)) return widget;
    }
    return nullptr;
}

}  // namespace

const PointerEvent& PointerRouter::Finger::Event() {
    event.dragged = dragged.Get();
    return event;
}

void PointerRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Press(touch);
    const auto finger = fingers.find(touch.id);
    // A touch that began over no widget was never recorded.
    if (finger == fingers.end()) return;
    Move(finger->second, widgets.ToUnits(touch.position));
    if (!touch.IsLifted()) return;
    Lift(finger->second, touch);
    fingers.erase(finger);
}

bool PointerRouter::RouteWheel(Vec2 pixel, float notches) {
    Widget* hit = widgets.HitTest(pixel);
    Bubble(hit, [&](Widget& widget) { return widget.OnWheel(notches); });
    // Tells whether a widget lay under the pointer, even if none used the wheel.
    return hit != nullptr;
}

void PointerRouter::Press(const Touch& touch) {
    Widget* hit = widgets.HitTest(touch.position);
    if (!hit) return;
    const Vec2 position = widgets.ToUnits(touch.position);
    Finger& finger = fingers[touch.id];
    finger = {.event = {.finger = touch.id, .position = position, .pressPosition = position},
              .hit = hit,
              .fromKey = touch.fromKey};
    // A disabled widget keeps the press from its ancestors, which `Bubble` would otherwise reach
    // by skipping it. They may still take a drag.
    if (!hit->IsInteractable()) return;
    finger.pressed = Claim(finger, &Widget::OnPress);
}

void PointerRouter::Move(Finger& finger, Vec2 position) {
    finger.event.delta = position - std::exchange(finger.event.position, position);
    if (finger.event.delta == Vec2{}) return;
    // Measured from where the press began, not along the path: 6 across and 8 down make 10, which
    // is enough. A touch from a key never drags.
    if (!finger.passedThreshold && !finger.fromKey &&
        Distance(position, finger.event.pressPosition) >= kDragThreshold) {
        BeginDrag(finger);
    }
    if (finger.dragged) finger.dragged->OnDrag(finger.Event());
}

void PointerRouter::BeginDrag(Finger& finger) {
    // Set even if nobody takes the drag, so that it is offered once per touch.
    finger.passedThreshold = true;
    finger.dragged = Claim(finger, &Widget::OnBeginDrag);
    if (finger.dragged && finger.pressed && finger.pressed != finger.dragged) {
        // Another widget, such as a list around a button, took the drag. The press is emptied, so
        // the lift can neither release it again nor click.
        std::exchange(finger.pressed, {})->OnRelease(finger.Event());
    }
}

void PointerRouter::Lift(Finger& finger, const Touch& touch) {
    // Found before the release, which may make the dragged widget catch the pointer again.
    const Handle<Widget> under = touch.phase == TouchPhase::Ended ? widgets.HitTest(touch.position) : nullptr;
    // A child of the pressed widget counts as well. A touch that did not end normally has nothing
    // under it, so it neither clicks nor drops.
    const bool clicks = !finger.dragged && finger.pressed && under && under->IsWithin(*finger.pressed);
    if (finger.pressed) finger.pressed->OnRelease(finger.Event());
    // Tested again, as `OnRelease` may have removed or disabled the widget.
    if (clicks && finger.pressed && finger.pressed->IsInteractable()) finger.pressed->OnClick(finger.Event());
    if (finger.dragged) Bubble(under.Get(), [&](Widget& widget) { return widget.OnDrop(finger.Event()); });
    // Comes after the drop, so the receiver still sees the drag in progress; the drop may have
    // removed the dragged widget.
    if (finger.dragged) finger.dragged->OnEndDrag(finger.Event());
}

Widget* PointerRouter::Claim(Finger& finger, bool (Widget::*offer)(const PointerEvent&)) {
    bool taken = false;
    Widget* claimed = Bubble(finger.hit.Get(), [&](Widget& widget) {
        // A widget held by another finger ends the climb, and the answer is then null: its
        // ancestors are not offered the event either.
        taken = IsHeldByAnother(widget, finger);
        return taken || (widget.*offer)(finger.Event());
    });
    return taken ? nullptr : claimed;
}

bool PointerRouter::IsHeldByAnother(const Widget& widget, const Finger& finger) const {
    return std::ranges::any_of(fingers, [&](const auto& entry) {
        const Finger& other = entry.second;
        // The finger itself is left out, so that the widget it presses may also take its drag.
        return &other != &finger && (other.pressed == &widget || other.dragged == &widget);
    });
}

}  // namespace brindlecot
