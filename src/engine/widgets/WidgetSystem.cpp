/*
 * Runs the canvases through a frame and answers questions about what they show. `DispatchPointers`
 * comes first, freeing the widgets removed earlier and then passing on typed text, touches and the
 * wheel; `Update` advances the shown widgets, and `Draw` paints the shown canvases. The canvases
 * stay sorted by order, so drawing walks them forward and hit testing walks them backward. `Find`
 * and `LocateKey` search the same list of shown widgets that `Update` works from.
 */
#include "engine/widgets/WidgetSystem.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WidgetPainter.h"

namespace brindlecot {
namespace {

// Lists a parent before its children, which gives back-to-front order. A hidden widget leaves out
// its whole subtree.
void CollectShown(Widget& widget, std::vector<Widget*>& shown) {
    if (!widget.IsVisible()) return;
    shown.push_back(&widget);
    for (const auto& child : widget.GetChildren()) CollectShown(*child, shown);
}

/// Made of child positions, so that it does not change with the language or with what is hidden.
std::string DerivedId(const Widget& widget) {
    const Widget* parent = widget.GetParent();
    if (!parent) return "text";
    const auto siblings = parent->GetChildren();
    const auto position =
        std::ranges::find(siblings, &widget, &std::unique_ptr<Widget>::get) - siblings.begin();
    // Unnamed ancestors add their positions too: under "menu", child 1 of the unnamed child 2
    // becomes "menu.text.2.1".
    return fmt::format("{}.{}", parent->GetId().empty() ? DerivedId(*parent) : parent->GetId() + ".text",
                       position);
}

bool IsWorthListing(const Widget& widget) {
    if (widget.GetAlpha() <= 0) return false;
    if (!widget.GetId().empty() || widget.IsTouchable()) return true;
    const Label* caption = widget.GetCaption();
    // A label whose parent has the same caption is left out, so that its words are not listed
    // twice.
    return caption && !caption->GetText().empty() && widget.GetParent()->GetCaption() != caption;
}

}  // namespace

WidgetSystem::WidgetSystem(Input& input) : input(input) {
    input.SetKeyLocator([this](KeyCode key) { return LocateKey(key); });
}

// Defined here because `removed` owns widgets, and deleting them needs the complete type.
WidgetSystem::~WidgetSystem() = default;

void WidgetSystem::SetTranslator(Translator value) {
    translator = std::move(value);
    RefreshTexts();
}

void WidgetSystem::PlayClickSound() const {
    if (clickSound) clickSound();
}

float WidgetSystem::GetScale() const {
    const Vec2 screen = GetEngine().GetGraphics().GetScreenSize();
    // The smaller ratio wins, so the whole reference area fits: ratios of 2 and 1.5 give 1.5, and
    // the canvas gets extra units in the other direction.
    return std::min(screen.x / Theme::kReferenceWidth, screen.y / Theme::kReferenceHeight);
}

Vec2 WidgetSystem::GetCanvasSize() const {
    return ToUnits(GetEngine().GetGraphics().GetScreenSize());
}

Rect WidgetSystem::ToPixels(const Rect& units) const {
    return Rect::Between(units.Min() * GetScale(), units.Max() * GetScale());
}

Widget* WidgetSystem::HitTest(Vec2 pixel) const {
    const std::span<Canvas* const> shown = ShownCanvases();
    for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
        Widget& root = (*canvas)->GetRoot();
        if (Widget* hit = root.HitTest(ToUnits(pixel), root.GetRect())) return hit;
    }
    return nullptr;
}

std::vector<WidgetInfo> WidgetSystem::Describe() const {
    std::vector<WidgetInfo> infos;
    std::map<std::string, int> uses;
    for (Widget* widget : ShownWidgets()) {
        // Widgets scrolled or clipped out of sight are left out.
        if (!IsWorthListing(*widget) || widget->GetVisibleRect().IsEmpty()) continue;
        std::string id = widget->GetId().empty() ? DerivedId(*widget) : widget->GetId();
        // The first use keeps the plain id; a second "ok" becomes "ok#2".
        if (const int use = ++uses[id]; use > 1) id += fmt::format("#{}", use);
        const Label* caption = widget->GetCaption();
        // `pixels` covers the whole widget, even where part of it is clipped away.
        infos.push_back({.id = std::move(id),
                         .pixels = ToPixels(widget->GetRect()),
                         .text = caption ? caption->GetPlainText() : "",
                         .touchable = widget->IsTouchable() && LocateUncovered(*widget),
                         .overflows = caption && caption->Overflows(),
                         .widget = widget});
    }
    return infos;
}

Widget* WidgetSystem::Find(std::string_view id) const {
    // Unnamed widgets have an empty id, so an empty search would match the first of them.
    if (id.empty()) return nullptr;
    const std::vector<Widget*> shown = ShownWidgets();
    if (const auto named = std::ranges::find(shown, id, &Widget::GetId); named != shown.end()) return *named;
    // Derived and numbered ids exist only in the description, so a widget found by one must be in
    // sight.
    const std::vector<WidgetInfo> infos = Describe();
    const auto derived = std::ranges::find(infos, id, &WidgetInfo::id);
    return derived != infos.end() ? derived->widget : nullptr;
}

void WidgetSystem::ScrollIntoView(const Widget& widget) {
    // Goes from the innermost scroll view outward, so that nested ones each reveal the widget.
    for (Widget* ancestor = widget.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        if (auto* scroll = dynamic_cast<ScrollView*>(ancestor)) scroll->Reveal(widget);
    }
}

void WidgetSystem::SetFocus(TextField* field) {
    focus = field;
    input.SetTyping(field != nullptr);
}

void WidgetSystem::DispatchPointers() {
    removed.clear();
    // Typed text goes out before the touches, so it still reaches the field that a touch in this
    // frame takes the focus from.
    if (focus) focus->Type(input.GetTypedText());
    for (const Touch& touch : input.GetTouches()) {
        // Cleared before routing; done afterwards, it would undo a focus set while the touch is
        // routed.
        if (touch.phase == TouchPhase::Began) SetFocus(nullptr);
        router.Route(touch);
    }
    // The wheel is used up only if a widget took it; otherwise it stays for others to read.
    if (input.GetWheel() != 0 && router.RouteWheel(input.GetPointerPosition(), input.GetWheel())) {
        input.ConsumeWheel();
    }
}

void WidgetSystem::Update(float unscaledSeconds) {
    for (Canvas* canvas : canvases) canvas->GetRoot().AdvanceTweens(unscaledSeconds);
    CollectShownWidgets(updating);
    // A focused field that is hidden or gone loses the focus. With no focus, the search for null
    // fails as well and the call changes nothing.
    if (std::ranges::find(updating, focus.Get()) == updating.end()) SetFocus(nullptr);
    // An update may remove any widget, but its memory lasts until the next frame.
    for (Widget* widget : updating) {
        if (Tracked::IsAlive(widget->GetTrackingId())) widget->Update(unscaledSeconds);
    }
}

void WidgetSystem::Draw(Painter& painter) const {
    for (Canvas* canvas : ShownCanvases()) {
        const Rect screen = canvas->GetRoot().GetRect();
        canvas->GetRoot().DrawTree(WidgetPainter(painter, GetScale(), screen), screen, 0);
    }
}

std::span<Canvas* const> WidgetSystem::ShownCanvases() const {
    // An order equal to the limit is still shown. The span points into `canvases`, so registering
    // or unregistering a canvas makes it invalid.
    return {std::ranges::lower_bound(canvases, lowestShownOrder, {}, &Canvas::GetSortOrder), canvases.end()};
}

void WidgetSystem::Register(Canvas& canvas) {
    // A canvas goes after those of equal order, so among equals the latest is on top.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.GetSortOrder(), {}, &Canvas::GetSortOrder),
                    &canvas);
}

void WidgetSystem::Unregister(const Canvas& canvas) {
    std::erase(canvases, &canvas);
}

std::vector<Widget*> WidgetSystem::ShownWidgets() const {
    std::vector<Widget*> shown;
    CollectShownWidgets(shown);
    return shown;
}

void WidgetSystem::CollectShownWidgets(std::vector<Widget*>& shown) const {
    shown.clear();
    for (Canvas* canvas : ShownCanvases()) CollectShown(canvas->GetRoot(), shown);
}

std::optional<Vec2> WidgetSystem::LocateUncovered(const Widget& widget) const {
    // Takes the middle of the visible part, since the middle of the whole widget may be scrolled
    // away.
    const Vec2 pixel = ToPixels(widget.GetVisibleRect()).Centre();
    const Widget* hit = HitTest(pixel);
    // A hit on a descendant counts, so a button is not covered by its own label.
    return hit && hit->IsWithin(widget) ? std::optional(pixel) : std::nullopt;
}

std::optional<Vec2> WidgetSystem::LocateKey(KeyCode key) const {
    for (const Widget* widget : ShownWidgets()) {
        // Several widgets may share a key; the first that is uncovered, from the back, is chosen.
        if (widget->boundKey != key) continue;
        if (const auto pixel = LocateUncovered(*widget)) return pixel;
    }
    return std::nullopt;
}

}  // namespace brindlecot
