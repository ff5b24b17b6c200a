#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Handle.h"
#include "engine/widgets/Place.h"
#include "engine/widgets/PointerEvent.h"
#include "engine/widgets/Theme.h"

namespace brindlecot {

class Label;
class WidgetPainter;

/// A rectangle of the interface that owns its children; later children lie on top. By itself it is an
/// invisible group that fills its parent. "engine/widgets/Widgets.h" includes every kind.
///
///     auto& dialog = canvas.Add<Dialog>("options", Tr("Options"), Vec2{640, 420});
///     auto& rows = dialog.GetBody().Add<Column>();
///     rows.Add<Toggle>("options.music", Tr("Music"), musicOn, [this](bool on) { SetMusicOn(on); });
///     rows.Add<Label>(Place::Height(kFit), Tr("Day {0}", day), Theme::kCaption);
///     rows.Add<Button>(Place::Size(240, 64), "options.done", Tr("Done"), [&dialog] { dialog.Close(); })
///         .SetStyle(ButtonStyle::Primary);
class Widget : public Tracked {
public:
    /// The id names the widget to the driver: short, unique and the same in every run ("menu.play").
    explicit Widget(std::string id = {});
    ~Widget() override;

    /// Makes a child, in the place that its kind has by default.
    template <std::derived_from<Widget> T = Widget, typename... Arguments>
        requires(!(std::same_as<std::remove_cvref_t<Arguments>, Place> || ...))
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    template <std::derived_from<Widget> T = Widget, typename... Arguments>
    T& Add(const Place& where, Arguments&&... arguments) {
        T& child = Add<T>(std::forward<Arguments>(arguments)...);
        child.SetPlace(where);
        return child;
    }
    /// Takes the widget out of the tree and ends all handles to it. Safe in any callback, its own included:
    /// the memory lasts until the next frame.
    void Remove();
    void RemoveChildren();
    /// Becomes the topmost child of `newParent`, on any canvas. A finger that holds the widget keeps it.
    void MoveTo(Widget& newParent);
    Widget* GetParent() const { return parent; }
    Widget& GetRoot();
    std::span<const std::unique_ptr<Widget>> GetChildren() const { return children; }
    /// True for the widget itself, too.
    bool IsWithin(const Widget& ancestor) const;

    const std::string& GetId() const { return id; }
    void SetId(std::string value) { id = std::move(value); }

    const Place& GetPlace() const { return place; }
    void SetPlace(const Place& value);
    void SetOffset(Vec2 offset) { SetPlace({place.align, offset, place.size}); }
    void SetSize(Vec2 size) { SetPlace({place.align, place.offset, size}); }
    /// Keeps its present size and puts its centre on a point of the canvas.
    void CentreOn(Vec2 point);
    /// Its rectangle on the canvas, in interface units; always up to date.
    Rect GetRect() const;
    /// What the screen's edges and clipping ancestors leave of that.
    Rect GetVisibleRect() const;

    /// A hidden widget is not drawn, updated or touched, and takes no room in a row, column or grid.
    void SetVisible(bool value);
    /// As `SetVisible`, and as immediate, but the picture eases in or out, even while the game is paused.
    void Show();
    void Hide();
    bool IsVisible() const { return visible; }
    /// Visible, and so are all its ancestors.
    bool IsShown() const;
    /// The opacity of the widget and all inside it.
    void SetAlpha(float value) { alpha = value; }
    float GetAlpha() const { return alpha; }
    /// Cuts its children off at its edges.
    void SetClipsChildren(bool value) { clipsChildren = value; }

    /// Switched off, the widget and all inside it look disabled and get no events, but still stop fingers.
    void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const;
    /// Whether a finger stops at this widget. On for panels and controls; off for groups, labels and
    /// pictures.
    void SetCatchesPointer(bool value) { catchesPointer = value; }
    /// Switched off, fingers pass through the widget and all inside it.
    void SetBlocksPointer(bool value) { blocksPointer = value; }
    /// While the widget is uncovered, the key is a finger on it.
    void BindKey(KeyCode key) { boundKey = key; }

    /// Whether touching it does something.
    virtual bool IsTouchable() const { return false; }
    /// The label that speaks for the widget, if it shows words.
    virtual const Label* GetCaption() const { return nullptr; }

protected:
    /// Called once a frame while shown, with the unscaled frame time.
    virtual void Update(float /*seconds*/) {}
    /// Draws the widget beneath its children.
    virtual void Draw(WidgetPainter& /*painter*/, const Rect& /*rect*/) const {}

    /// A press, the start of a drag, a drop and a wheel turn are offered to the widget under the finger and
    /// then to its ancestors, until one answers true. A lifted finger gives `OnRelease`, then either
    /// `OnClick` or, after a drag, `OnDrop` to what lies under it and `OnEndDrag`. When another widget takes
    /// the drag, the pressed one is released at once. A widget is held by one finger at a time.
    virtual bool OnPress(const PointerEvent& /*event*/) { return false; }
    virtual void OnRelease(const PointerEvent& /*event*/) {}
    virtual void OnClick(const PointerEvent& /*event*/) {}
    virtual bool OnBeginDrag(const PointerEvent& /*event*/) { return false; }
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual bool OnDrop(const PointerEvent& /*event*/) { return false; }
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// The size that `kFit` stands for, given the width on offer (`kFit` when there is no limit).
    virtual Vec2 MeasureContent(float width) const;
    /// Gives every child its rectangle through `SetChildRect`; by default, from the child's place.
    virtual void ArrangeChildren(Vec2 size) const;
    static void SetChildRect(const Widget& child, const Rect& rect) { child.localRect = rect; }
    /// The child's size when `room` is on offer.
    static Vec2 SizeIn(const Widget& child, Vec2 room);
    static Rect RectIn(const Widget& child, const Rect& room);
    /// To be called when the size of the content has changed.
    void InvalidateLayout();

private:
    friend class Canvas;
    friend class PointerRouter;
    friend class WidgetSystem;

    Widget& Adopt(std::unique_ptr<Widget> child);
    std::unique_ptr<Widget> Detach();
    void RetireTree();
    void AdvanceTweens(float seconds);
    void FinishTweens();
    /// Its rectangle on the canvas, given its parent's.
    Rect RectBelow(const Rect& parentRect) const;
    Widget* HitTest(Vec2 point, const Rect& rect);
    void DrawTree(WidgetPainter painter, Rect rect, float slide) const;

    std::string id;
    Widget* parent = nullptr;
    std::vector<std::unique_ptr<Widget>> children;
    Place place;
    std::optional<KeyCode> boundKey;
    float alpha = 1;
    float presence = 1;    ///< Follows `visible` from 0 to 1 and back, for the tween.
    bool wasSeen = false;  ///< What has not been on screen yet is hidden without a tween.
    bool visible = true;
    bool interactable = true;
    bool catchesPointer = false;
    bool blocksPointer = true;
    bool clipsChildren = false;

    mutable Rect localRect;
    mutable std::optional<Vec2> arrangedSize;
    mutable int arrangedLanguage = 0;
};

}  // namespace brindlecot
