#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"

namespace brindlecot {

/// A centred window with a title and a close button ("<id>.close", or Escape) that dims and blocks all
/// behind it. It starts visible; `Show` opens it again.
class Dialog : public Panel {
public:
    static constexpr float kHeaderHeight = 88;

    /// `size` is the whole window's; its height may be `kFit`.
    Dialog(const std::string& id, Text title, Vec2 size, std::function<void()> onClose = {});

    /// The room for content, below the title and inside the padding.
    Widget& GetBody() { return body; }
    Widget& GetFrame() { return frame; }
    void SetTitle(Text text) { title.SetText(std::move(text)); }
    /// Whether the title's script runs from the right, which the content may follow.
    bool IsRightToLeft() const { return title.IsRightToLeft(); }
    /// Without its close button a dialog has to be answered.
    void SetClosable(bool closable) { closeButton.SetVisible(closable); }
    /// Hides the dialog, then calls `onClose`.
    void Close();

    std::function<void()> onClose;

private:
    Panel& frame;
    Label& title;
    Button& closeButton;
    Widget& body;
};

}  // namespace brindlecot
