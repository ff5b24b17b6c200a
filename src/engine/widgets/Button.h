#pragma once

#include <functional>

#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace brindlecot {

/// Selected is the chosen one of several tabs; Bare has no face, for a button made of its children.
enum class ButtonStyle { Plain, Primary, Danger, Selected, Round, Bare };

/// The name of a sprite on a button: `Icon{"icon_gear"}`.
struct Icon {
    std::string_view spriteName;
};

/// Words, an icon or both on a face that sinks under the finger.
class Button : public Control {
public:
    using Action = std::function<void()>;

    Button(std::string id, Text text, Action onClick = {}, ButtonStyle style = ButtonStyle::Plain);
    /// An icon alone, 64 units square.
    Button(std::string id, Icon icon, Action onClick = {}, ButtonStyle style = ButtonStyle::Round);

    Button& SetStyle(ButtonStyle value);
    /// For one of a row of choices: Selected when chosen, else Plain.
    Button& SetSelected(bool selected) {
        return SetStyle(selected ? ButtonStyle::Selected : ButtonStyle::Plain);
    }
    bool IsSelected() const { return style == ButtonStyle::Selected; }
    Button& SetText(Text text);
    /// To the left of the words, if there are any; an empty name takes it away.
    Button& SetIcon(std::string_view spriteName);
    /// Makes no click sound.
    Button& SetSilent();
    Label& GetLabel() { return label; }
    Picture& GetIcon() { return icon; }
    const Label* GetCaption() const override { return &label; }

    Action onClick;

protected:
    void Draw(WidgetPainter& painter, const Rect& rect) const override;
    void ArrangeChildren(Vec2 size) const override;
    Vec2 MeasureContent(float width) const override;
    bool OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

private:
    Picture& icon = Add<Picture>();
    Label& label = Add<Label>();
    ButtonStyle style = ButtonStyle::Plain;
    bool silent = false;
};

}  // namespace brindlecot
