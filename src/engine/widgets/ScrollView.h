#pragma once

#include "engine/widgets/Axis.h"
#include "engine/widgets/Widget.h"

namespace brindlecot {

/// A window on children longer than itself, moved by dragging, flicking or the wheel. Its content is
/// whatever is added to it, usually one column or grid: `scroll.Add<Column>()`.
class ScrollView : public Widget {
public:
    explicit ScrollView(std::string id = {}, Axis axis = Axis::Vertical);

    /// How far the content has been moved from its start.
    float GetScroll() const;
    float GetMaxScroll() const;
    /// Jumps there, or as near as the content allows.
    void SetScroll(float distance);
    /// Scrolls as little as it takes to show the descendant.
    void Reveal(const Widget& descendant);

protected:
    void Update(float seconds) override;
    void Draw(WidgetPainter& painter, const Rect& rect) const override;
    void ArrangeChildren(Vec2 size) const override;
    bool OnPress(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

private:
    float MaxScrollIn(Vec2 size) const;
    void ScrollBy(float distance);

    Axis axis;
    float scroll = 0;
    float velocity = 0;
    float draggedThisFrame = 0;
    bool dragging = false;
    bool draggingBar = false;
};

}  // namespace brindlecot
