/*
 * Turns each widget's `Place` into a rectangle, on demand. `GetRect` climbs to the root, which
 * fills the canvas; on the way back down a parent arranges its children again if its size or the
 * language version differs from the last arrangement. `SetPlace` forgets the arranged sizes from
 * the parent upward. `SizeIn` and `MeasureContent` call each other to size a child by its own
 * children.
 */
#include <utility>

#include "engine/Engine.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"

namespace brindlecot {
namespace {

/// With no limit to the room, stretching means fitting the content.
bool FitsContent(float length, float room) {
    return length == kFit || (length <= 0 && room == kFit);
}

// A length of zero or less is the room less a margin: -20 in a room of 200 gives 180.
float Resolve(float length, float room) {
    if (length == kFit) return room;
    return length > 0 ? length : std::max(0.0f, room + length);
}

/// What a child needs of its parent besides its own length.
float Margin(float length, float offset) {
    return length <= 0 ? -length : std::abs(offset);
}

}  // namespace

void Widget::SetPlace(const Place& value) {
    if (std::exchange(place, value) != value && parent) parent->InvalidateLayout();
}

void Widget::CentreOn(Vec2 point) {
    // The present size becomes the wanted one, so a widget that had stretched to 120 stays at 120.
    if (parent) SetPlace({Align::Centre, point - parent->GetRect().Centre(), GetRect().Size()});
}

Rect Widget::GetRect() const {
    return parent ? RectBelow(parent->GetRect())
                  : Rect::Between({}, GetEngine().GetWidgets().GetCanvasSize());
}

Rect Widget::GetVisibleRect() const {
    Rect rect = GetRect().Intersection(Rect::Between({}, GetEngine().GetWidgets().GetCanvasSize()));
    for (const Widget* ancestor = parent; ancestor; ancestor = ancestor->parent) {
        if (ancestor->clipsChildren) rect = rect.Intersection(ancestor->GetRect());
    }
    return rect;
}

Vec2 Widget::MeasureContent(float width) const {
    Vec2 extent;
    for (const auto& child : children) {
        if (!child->visible) continue;
        const Place& where = child->place;
        const Vec2 size = SizeIn(*child, {width, kFit});
        // The widest child counts, not the sum: one 100 wide with an offset of 10 asks for 110.
        extent.x = std::max(extent.x, size.x + Margin(where.size.x, where.offset.x));
        extent.y = std::max(extent.y, size.y + Margin(where.size.y, where.offset.y));
    }
    return extent;
}

void Widget::ArrangeChildren(Vec2 size) const {
    for (const auto& child : children) SetChildRect(*child, RectIn(*child, Rect::Between({}, size)));
}

Vec2 Widget::SizeIn(const Widget& child, Vec2 room) {
    const Vec2 wanted = child.place.size;
    Vec2 size{Resolve(wanted.x, room.x), Resolve(wanted.y, room.y)};
    if (FitsContent(wanted.x, room.x)) size.x = std::min(room.x, child.MeasureContent(kFit).x);
    // The width must be settled first, because the height of the content is measured for it.
    if (FitsContent(wanted.y, room.y)) size.y = child.MeasureContent(size.x).y;
    return size;
}

Rect Widget::RectIn(const Widget& child, const Rect& room) {
    const Vec2 size = SizeIn(child, room.Size());
    const Vec2 corner =
        room.Min() + (room.Size() - size) * ToFractions(child.place.align) + child.place.offset;
    return {corner.x, corner.y, size.x, size.y};
}

void Widget::InvalidateLayout() {
    // Ancestors may fit their content, so a change here can alter their sizes as well.
    for (Widget* widget = this; widget; widget = widget->parent) widget->arrangedSize.reset();
}

Rect Widget::RectBelow(const Rect& parentRect) const {
    const int language = GetEngine().GetWidgets().GetLanguageVersion();
    if (parent->arrangedSize != parentRect.Size() || parent->arrangedLanguage != language) {
        parent->ArrangeChildren(parentRect.Size());
        parent->arrangedSize = parentRect.Size();
        parent->arrangedLanguage = language;
    }
    // Local rectangles start at the parent's corner, so a parent that moves without resizing needs
    // no new arrangement.
    return {parentRect.x + localRect.x, parentRect.y + localRect.y, localRect.w, localRect.h};
}

}  // namespace brindlecot
