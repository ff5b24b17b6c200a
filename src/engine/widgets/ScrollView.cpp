/*
 * Shows a window on its children by laying them out shifted back by one scroll distance. Drags,
 * the wheel and glides change that distance through one function that clamps it and asks for a new
 * layout. A drag of the content gathers its movement between frames, and the frame update turns
 * this into a speed, which carries the content on after the finger lifts.
 */
#include "engine/widgets/ScrollView.h"

#include <utility>

#include "engine/widgets/WidgetPainter.h"

namespace brindlecot {
namespace {

constexpr float kBarLane = 18;
constexpr float kBarThickness = 10;
constexpr float kShortestThumb = 40;
constexpr Colour kTrackColour = Theme::kInk.WithAlpha(0.1f);
constexpr float kWheelStep = 72;
/// The share of its speed that a flick keeps after one second, and the speed at which it comes to rest.
constexpr float kGlide = 0.06f;
constexpr float kRestingSpeed = 12;
/// How much of the newest frame's movement goes into the speed of a drag.
constexpr float kSpeedSmoothing = 0.4f;
/// A jump is not a flick.
constexpr float kTopSpeed = 4000;

}  // namespace

ScrollView::ScrollView(std::string id, Axis axis) : Widget(std::move(id)), axis(axis) {
    SetCatchesPointer(true);
    SetClipsChildren(true);
}

// The content can shrink after a scroll, so the stored distance is capped at each read.
float ScrollView::GetScroll() const {
    return std::min(scroll, GetMaxScroll());
}

float ScrollView::GetMaxScroll() const {
    return MaxScrollIn(GetRect().Size());
}

void ScrollView::SetScroll(float distance) {
    velocity = 0;
    ScrollBy(distance - GetScroll());
}

void ScrollView::Reveal(const Widget& descendant) {
    const Rect view = GetRect();
    const Rect target = descendant.GetRect();
    // In a view from 0 to 300, a target from 350 to 400 scrolls on by the smaller of 100 and 350.
    // One from -50 to 0 scrolls back by 50. A target longer than the view ends with its start in
    // line.
    const float pastEnd = std::max(0.0f, Along(axis, target.Max() - view.Max()));
    SetScroll(GetScroll() + std::min(pastEnd, Along(axis, target.Min() - view.Min())));
}

void ScrollView::Update(float seconds) {
    if (seconds <= 0) return;
    if (dragging) {
        // Taking the movement also resets it, so a finger held still feeds in zeros: a speed of
        // 1000 falls to 600, then to 360.
        const float speed = std::clamp(std::exchange(draggedThisFrame, 0) / seconds, -kTopSpeed, kTopSpeed);
        velocity = Lerp(velocity, speed, kSpeedSmoothing);
    } else if (std::abs(velocity) > kRestingSpeed) {
        ScrollBy(velocity * seconds);
        velocity *= std::pow(kGlide, seconds);
    }
}

void ScrollView::Draw(WidgetPainter& painter, const Rect& rect) const {
    const float maxScroll = MaxScrollIn(rect.Size());
    if (maxScroll <= 0) return;
    const float length = Along(axis, rect.Size());
    // A view of 300 on content of 900 has 600 to scroll and gets a thumb of 300 * 300 / 900 = 100.
    const float thumb = std::max(kShortestThumb, length * length / (length + maxScroll));
    const auto drawBar = [&](float from, float barLength, Colour colour) {
        const Vec2 corner = rect.Min() + OnAxis(axis, from, Across(axis, rect.Size()) - kBarThickness);
        painter.DrawSprite("ui_scroll_bar",
                           Rect::Between(corner, corner + OnAxis(axis, barLength, kBarThickness)), colour);
    };
    drawBar(0, length, kTrackColour);
    drawBar(Lerp(0.0f, length - thumb, scroll / maxScroll), thumb, Theme::kTeal);
}

void ScrollView::ArrangeChildren(Vec2 size) const {
    const float maxScroll = MaxScrollIn(size);
    const Vec2 start = OnAxis(axis, -std::min(scroll, maxScroll), 0);
    // The room spans the whole content, and gives up the bar's lane only when there is something
    // to scroll.
    const Vec2 room = size + OnAxis(axis, maxScroll, maxScroll > 0 ? -kBarLane : 0);
    for (const auto& child : GetChildren()) {
        SetChildRect(*child, RectIn(*child, {start.x, start.y, room.x, room.y}));
    }
}

bool ScrollView::OnPress(const PointerEvent& /*event*/) {
    velocity = 0;
    return false;
}

bool ScrollView::OnBeginDrag(const PointerEvent& event) {
    velocity = draggedThisFrame = 0;
    draggingBar = Across(axis, GetRect().Max() - event.pressPosition) < kBarLane;
    dragging = GetMaxScroll() > 0;
    return dragging;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float moved = Along(axis, event.delta);
    // Finger movement on the bar is scaled up to the content: with a length of 300 and 600 to
    // scroll, 10 units scroll 30. Nothing is gathered for the speed, so the bar does not flick.
    if (draggingBar) return ScrollBy(moved * (1 + GetMaxScroll() / Along(axis, GetRect().Size())));
    draggedThisFrame -= moved;
    ScrollBy(-moved);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    dragging = false;
}

bool ScrollView::OnWheel(float notches) {
    SetScroll(GetScroll() - notches * kWheelStep);
    return GetMaxScroll() > 0;
}

float ScrollView::MaxScrollIn(Vec2 size) const {
    // The lane is taken off even when no bar shows, so the measurement does not depend on its own
    // result.
    const Vec2 content = MeasureContent(axis == Axis::Vertical ? size.x - kBarLane : kFit);
    return std::max(0.0f, Along(axis, content - size));
}

void ScrollView::ScrollBy(float distance) {
    const float wanted = GetScroll() + distance;
    scroll = std::clamp(wanted, 0.0f, GetMaxScroll());
    if (scroll != wanted) velocity = 0;
    InvalidateLayout();
}

}  // namespace brindlecot
