#pragma once

#include <functional>

#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"

namespace brindlecot {

/// One line of text to type. A tap starts the typing; Enter, a tap elsewhere or being hidden ends it.
class TextField : public Control {
public:
    using Listener = std::function<void(const std::string&)>;

    explicit TextField(std::string id, Text placeholder = {}, Listener onChange = {});

    const std::string& GetText() const { return text; }
    /// Does not call `onChange`.
    void SetText(std::string value);
    /// In characters, not bytes; 32 by default.
    void SetMaxLength(int characters) { maxLength = characters; }
    void Focus();
    bool HasFocus() const;
    /// Takes typed UTF-8, in which '\b' erases a character and '\n' or Escape ends the typing.
    void Type(std::string_view typed);
    const Label* GetCaption() const override { return &label; }

    Listener onChange;
    Listener onSubmit;  ///< Called on Enter.

protected:
    void Update(float seconds) override;
    void Draw(WidgetPainter& painter, const Rect& rect) const override;
    bool OnPress(const PointerEvent& event) override;

private:
    Label& label;
    Text placeholder;
    std::string text;
    int maxLength = 32;
    float blinkTime = 0;
};

}  // namespace brindlecot
