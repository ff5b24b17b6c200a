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

}  // namespace

Toggle::Toggle(std::string id, Text text, bool on, std::function<void(bool)> onChange)
    : Control(std::move(id)),
      onChange(std::move(onChange)),
      label(Add<Label>(Place::Fill(0, 0, kTrackSize.x + Theme::kGap, 0), std::move(text),
                       Theme::kText.Left())) {
    SetOn(on);
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) != value) knobTravel = value ? 1 : 0;
}

void Toggle::Update(float seconds) {
    knobTravel = std::clamp(knobTravel + (on ? seconds : -seconds) / kTravelSeconds, 0.0f, 1.0f);
}

void Toggle::Draw(WidgetPainter& painter, const Rect& rect) const {
    const Vec2 centre{rect.Max().x - kTrackSize.x / 2, rect.Centre().y};
    const Vec2 reach{(kTrackSize.x - kTrackSize.y) / 2, 0};
    painter.DrawSprite(on ? "ui_toggle_on" : "ui_toggle_off", Rect::Around(centre, kTrackSize));
    painter.DrawSprite("ui_knob", Rect::Around(Lerp(centre - reach, centre + reach, knobTravel), kKnobSize),
                       IsPressed() ? Theme::kSand : kWhite);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
    on = !on;
    GetEngine().GetWidgets().PlayClickSound();
    if (onChange) onChange(on);
}

}  // namespace brindlecot
