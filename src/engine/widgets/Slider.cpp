/*
 * Turns the horizontal position of a finger into a number in a range, and draws the knob at the
 * share of the way that the number stands for. Both use the same travel line, which is one knob
 * narrower than the widget. A press acts as the first step of a drag.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/WidgetPainter.h"

namespace brindlecot {
namespace {

constexpr Vec2 kKnobSize{42, 42};
constexpr float kTrackHeight = 22;
constexpr float kTrackFrame = 4;

/// The line along which the knob's centre moves.
Rect TravelIn(const Rect& rect) {
    return Rect::Around(rect.Centre(), {rect.w - kKnobSize.x, 0});
}

}  // namespace

Slider::Slider(std::string id, float min, float max, float value, std::function<void(float)> onChange)
    : Control(std::move(id)), onChange(std::move(onChange)), value(value) {
    SetRange(min, max);
}

void Slider::SetValue(float newValue) {
    // Steps count from the minimum, not from zero: with a minimum of 1 and a step of 2, 4.2
    // becomes 1 + 2 * 2 = 5. Clamping comes last because rounding can pass the maximum.
    if (step > 0) newValue = min + std::round((newValue - min) / step) * step;
    value = std::clamp(newValue, min, max);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    // std::clamp needs its bounds in order, so this comes before the value is fitted to them.
    max = std::max(newMin, newMax);
    SetValue(value);
}

void Slider::Draw(WidgetPainter& painter, const Rect& rect) const {
    const Rect travel = TravelIn(rect);
    const float share = max > min ? (value - min) / (max - min) : 0;
    const Vec2 knob = Lerp(travel.Min(), travel.Max(), reversed ? 1 - share : share);
    const Rect track = travel.Grown(kTrackHeight / 2);
    const Rect groove = track.Grown(-kTrackFrame);
    painter.DrawSprite("ui_bar", track);
    const Rect fill = reversed ? Rect::Between({knob.x, groove.y}, groove.Max())
                               : Rect::Between(groove.Min(), {knob.x, groove.Max().y});
    painter.DrawSprite("ui_bar_fill", fill, Theme::kTeal);
    painter.DrawSprite("ui_knob", Rect::Around(knob, kKnobSize), IsPressed() ? Theme::kYellow : kWhite);
}

bool Slider::OnPress(const PointerEvent& event) {
    OnDrag(event);
    return Control::OnPress(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect travel = TravelIn(GetRect());
    const float before = value;
    if (travel.w > 0) {
        const float share = (event.position.x - travel.x) / travel.w;
        SetValue(Lerp(min, max, reversed ? 1 - share : share));
    }
    // Compared after rounding and clamping, so movement within one step calls nothing.
    if (value != before) Invoke(onChange, value);
}

}  // namespace brindlecot
