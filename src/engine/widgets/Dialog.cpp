/*
 * Builds a scrim that holds one framed window, with the title, close button and body as children
 * of the frame. The close button and outside callers both end in `Close`.
 */
#include "engine/widgets/Dialog.h"

#include "engine/widgets/WidgetPainter.h"

namespace brindlecot {
namespace {

constexpr float kBandHeight = 76;
// Centres the close button in the height of the band.
constexpr float kCloseMargin = (kBandHeight - Theme::kTouchSize) / 2;
// Left free on both sides of the title, so that centred words stay clear of the close button.
constexpr float kTitleMargin = Theme::kTouchSize + 2 * Theme::kGap;
constexpr float kShadowSpread = 14;
constexpr float kShadowDrop = 8;

/// A panel with a shadow beneath it and a coloured band for the title.
class WindowFrame : public Panel {
    void Draw(WidgetPainter& painter, const Rect& rect) const override {
        // Drawn from back to front: the panel hides the middle of the shadow, and the band lies
        // over the panel's top.
        painter.DrawSprite("ui_shadow",
                           Rect{rect.x, rect.y + kShadowDrop, rect.w, rect.h}.Grown(kShadowSpread));
        Panel::Draw(painter, rect);
        painter.DrawSprite("ui_header", {rect.x, rect.y, rect.w, kBandHeight});
    }
};

}  // namespace

Dialog::Dialog(const std::string& id, Text title, Vec2 size, std::function<void()> onClose)
    : Panel(Theme::kScrim),
      onClose(std::move(onClose)),
      frame(Add<WindowFrame>(Place::Size(size.x, size.y))),
      title(frame.Add<Label>(Place::At(Align::Top, {0, kCloseMargin}, {-2 * kTitleMargin, Theme::kTouchSize}),
                             std::move(title), Theme::kTitle)),
      closeButton(frame.Add<Button>(
          Place::At(Align::TopRight, {-Theme::kGap, kCloseMargin}, {Theme::kTouchSize, Theme::kTouchSize}),
          id + ".close", Icon{"icon_close"}, [this] { Close(); })),
      body(frame.Add(Place::Fill(Theme::kPadding, kHeaderHeight, Theme::kPadding, Theme::kPadding))) {
    SetId(id);
    // Needs `this->`, as the parameter of the same name has already been moved from.
    this->title.SetId(id + ".title");
    closeButton.BindKey(KeyCode::Escape);
    Hide();
    Show();
}

void Dialog::Close() {
    Hide();
    if (onClose) onClose();
}

}  // namespace brindlecot
