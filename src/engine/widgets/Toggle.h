#pragma once

#include <functional>

#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"

namespace brindlecot {

/// A switch at the end of a line, with its name at the start: at the right and the left, or mirrored for
/// a script that runs from right to left. A tap anywhere on it flips it.
class Toggle : public Control {
public:
    Toggle(std::string id, Text text, bool on = false, std::function<void(bool)> onChange = {});

    bool IsOn() const { return on; }
    /// Does not call `onChange`.
    void SetOn(bool value);
    const Label* GetCaption() const override { return &label; }

    std::function<void(bool)> onChange;

protected:
    void Update(float seconds) override;
    void Draw(WidgetPainter& painter, const Rect& rect) const override;
    void OnClick(const PointerEvent& event) override;

private:
    Label& label;
    bool on = false;
    float knobTravel = 0;
    bool mirrored = false;
};

}  // namespace brindlecot
