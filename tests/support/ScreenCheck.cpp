#include "support/ScreenCheck.h"

#include "core/text/LocalisationManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Widgets.h"

namespace brindlecot {
namespace {

// Layouts share out space in floats, which may leave an edge a hair past where it belongs; half a unit
// forgives that, and nothing that a player could see.
constexpr float kRounding = 0.5f;

bool Scrolls(const Widget* widget) {
    return widget && (dynamic_cast<const ScrollView*>(widget) || Scrolls(widget->GetParent()));
}

/// Signs leave the screen with the world that they hang in.
bool HangsInTheWorld(const WidgetInfo& info) {
    return info.id.starts_with("tutorial.") || info.id == "hud.creative_tooltip";
}

std::string_view FaultOf(const WidgetInfo& info) {
    const Rect rect = info.widget->GetRect();
    const Rect screen = Rect::Between({}, GetEngine().GetWidgets().GetCanvasSize()).Grown(kRounding);
    if (info.text.find(LocalisationManager::missingTextString) != std::string::npos) return "has no text";
    if (const Label* words = info.widget->GetCaption(); words && words->HasMissingGlyphs())
        return "lacks a glyph";
    if (info.overflows) return "overflows";
    if (info.touchable && std::min(rect.w, rect.h) + kRounding < Theme::kTouchSize)
        return "is too small to touch";
    if (!Scrolls(info.widget) && !HangsInTheWorld(info) &&
        !(screen.Contains(rect.Min()) && screen.Contains(rect.Max())))
        return "is off screen";
    return {};
}

}  // namespace

std::vector<std::string> FindScreenFaults() {
    std::vector<std::string> faults;
    for (const WidgetInfo& info : GetEngine().GetWidgets().Describe()) {
        const std::string_view fault = FaultOf(info);
        if (!fault.empty()) faults.push_back(fmt::format("{} (\"{}\") {}", info.id, info.text, fault));
    }
    return faults;
}

}  // namespace brindlecot
