/*
 * Flips a state on a click and lets the drawn knob catch up. The state changes at once, while each
 * frame moves the knob a little towards the end that matches it. The same frame update moves the
 * label to the other side when its script changes direction.
 */
#include "engine/widgets/Toggle.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/widgets/WidgetPainter.h"
#include "engine/widgets/WidgetSystem.h"

namespace brindlecot {
namespace {

constexpr Vec2 kTrackSize{80, 44};
constexpr Vec2 kKnobSize{36, 36};
constexpr float kTravelSeconds = 0.1f;
constexpr float kLabelInset = kTrackSize.x + Theme::kGap;

/// The name keeps clear of the switch, at whichever end a line of its script begins.
Place LabelPlace(bool rightToLeft) {
    return rightToLeft ? Place::Fill(kLabelInset, 0, 0, 0) : Place::Fill(0, 0, kLabelInset, 0);
}

}  // namespace

Toggle::Toggle(std::string id, Text text, bool on, std::function<void(bool)> onChange)
    : Control(std::move(id)),
      onChange(std::move(onChange)),
      label(Add<Label>(LabelPlace(false), std::move(text), Theme::kText.Left())) {
    SetOn(on);
}

void Toggle::SetOn(bool value) {
    // A real change puts the knob straight at its end; setting the present value leaves a slide
    // under way alone.
    if (std::exchange(on, value) != value) knobTravel = value ? 1 : 0;
}

void Toggle::Update(float seconds) {
    if (const bool rightToLeft = label.IsRightToLeft(); rightToLeft != mirrored) {
        mirrored = rightToLeft;
        label.SetPlace(LabelPlace(mirrored));
    }
    // A frame of 0.02 seconds moves the knob by 0.02 / 0.1, a fifth of its way.
    knobTravel = std::clamp(knobTravel + (on ? seconds : -seconds) / kTravelSeconds, 0.0f, 1.0f);
}

void Toggle::Draw(WidgetPainter& painter, const Rect& rect) const {
    const float end = mirrored ? rect.x + kTrackSize.x / 2 : rect.Max().x - kTrackSize.x / 2;
    const Vec2 centre{end, rect.Centre().y};
    // The knob's centre goes (80 - 44) / 2 = 18 units to either side of the track's centre.
    // Mirroring flips the sign, so on lies at the left.
    const Vec2 reach{(mirrored ? -1.0f : 1.0f) * (kTrackSize.x - kTrackSize.y) / 2, 0};
    painter.DrawSprite(on ? "ui_toggle_on" : "ui_toggle_off", Rect::Around(centre, kTrackSize));
    painter.DrawSprite("ui_knob", Rect::Around(Lerp(centre - reach, centre + reach, knobTravel), kKnobSize),
                       IsPressed() ? Theme::kSand : kWhite);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
    on = !on;
    GetEngine().GetWidgets().PlayClickSound();
    Invoke(onChange, on);
}

}  // namespace brindlecot
