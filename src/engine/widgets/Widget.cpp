/*
 * Keeps the widget tree: who owns whom, what is visible, what a finger hits and what is drawn.
 * Each parent owns its children in drawing order, so hit tests walk them backwards to meet the
 * topmost first. Visibility is a flag that hit tests obey at once, and a presence that follows it
 * over several frames for the picture.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/widgets/WidgetPainter.h"
#include "engine/widgets/WidgetSystem.h"

namespace brindlecot {
namespace {

constexpr float kDisabledAlpha = 0.45f;
constexpr float kTweenSeconds = 0.12f;
constexpr float kTweenSlide = 24;

}  // namespace

Widget::Widget(std::string id) : id(std::move(id)) {}

Widget::~Widget() = default;

void Widget::Remove() {
    if (!parent) return;
    RetireTree();
    GetEngine().GetWidgets().removed.push_back(Detach());
}

// Each removal erases from this very list, so the loop takes the last child again and again
// instead of iterating.
void Widget::RemoveChildren() {
    while (!children.empty()) children.back()->Remove();
}

void Widget::MoveTo(Widget& newParent) {
    // Moving a widget under itself or a descendant would make it own itself, cut off from the
    // tree. A root has no parent to detach from, so it stays.
    if (parent && !newParent.IsWithin(*this)) newParent.Adopt(Detach());
}

bool Widget::IsWithin(const Widget& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Widget& Widget::GetRoot() {
    return parent ? parent->GetRoot() : *this;
}

void Widget::SetVisible(bool value) {
    // Set before the early return, so that the call also ends a tween when the flag already has
    // this value.
    presence = value ? 1 : 0;
    if (std::exchange(visible, value) == value) return;
    FinishTweens();
    InvalidateLayout();
}

void Widget::Show() {
    if (!std::exchange(visible, true)) InvalidateLayout();
}

void Widget::Hide() {
    if (!wasSeen) presence = 0;
    if (std::exchange(visible, false)) InvalidateLayout();
}

bool Widget::IsShown() const {
    return visible && (!parent || parent->IsShown());
}

bool Widget::IsInteractable() const {
    return interactable && (!parent || parent->IsInteractable());
}

Widget& Widget::Adopt(std::unique_ptr<Widget> child) {
    child->parent = this;
    InvalidateLayout();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Widget> Widget::Detach() {
    auto& siblings = parent->children;
    const auto entry =
        std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::unique_ptr<Widget>::get);
    // Ownership is taken out first, since erasing a filled entry would destroy the widget whose
    // method is running.
    std::unique_ptr<Widget> self = std::move(*entry);
    siblings.erase(std::next(entry).base());
    std::exchange(parent, nullptr)->InvalidateLayout();
    return self;
}

void Widget::RetireTree() {
    Retire();
    for (const auto& child : children) child->RetireTree();
}

void Widget::AdvanceTweens(float seconds) {
    presence = std::clamp(presence + (visible ? seconds : -seconds) / kTweenSeconds, 0.0f, 1.0f);
    wasSeen = visible || presence > 0;
    if (!wasSeen) return;
    for (const auto& child : children) child->AdvanceTweens(seconds);
}

void Widget::FinishTweens() {
    presence = visible ? 1 : 0;
    wasSeen = false;
    for (const auto& child : children) child->FinishTweens();
}

Widget* Widget::HitTest(Vec2 point, const Rect& rect) {
    const bool inside = rect.Contains(point);
    // Without clipping, children are tested even where they reach beyond this rectangle.
    if (!visible || !blocksPointer || (clipsChildren && !inside)) return nullptr;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->visible) continue;
        if (Widget* hit = (*child)->HitTest(point, (*child)->RectBelow(rect))) return hit;
    }
    // A group answers null here, which lets the search go on to the siblings beneath it.
    return catchesPointer && inside ? this : nullptr;
}

void Widget::DrawTree(WidgetPainter painter, Rect rect, float slide) const {
    // Squaring eases the tween: at a presence of 0.5 the absence is 0.25, so three quarters of the
    // opacity is there and 6 of the 24 units of slide remain.
    const float absence = (1 - presence) * (1 - presence);
    painter.Fade(alpha * (1 - absence) * (interactable ? 1 : kDisabledAlpha));
    if (painter.IsInvisible()) return;
    // A backdrop would uncover the screen's edge if it slid, so it leaves the sliding to what lies on it.
    slide += absence * kTweenSlide;
    // The exchange spends the slide once. Children are placed from the moved rectangle, so passing
    // it on as well would shift them twice.
    if (place.size.y > 0) rect.y += std::exchange(slide, 0);
    if (painter.CanSee(rect)) Draw(painter, rect);

    const auto drawChildren = [&](const WidgetPainter& inner) {
        for (const auto& child : children) {
            if (child->presence > 0) child->DrawTree(inner, child->RectBelow(rect), slide);
        }
    };
    if (clipsChildren) {
        painter.Clipped(rect, drawChildren);
    } else {
        drawChildren(painter);
    }
}

}  // namespace brindlecot
