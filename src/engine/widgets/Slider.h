#pragma once

#include <functional>

#include "engine/widgets/Control.h"

namespace brindlecot {

/// A knob on a track that chooses a number.
class Slider : public Control {
public:
    Slider(std::string id, float min, float max, float value, std::function<void(float)> onChange = {});

    float GetValue() const { return value; }
    /// Neither calls `onChange`.
    void SetValue(float newValue);
    void SetRange(float newMin, float newMax);
    /// Allows only whole steps from the minimum; 0 allows any value.
    void SetStep(float newStep) { step = newStep; }
    /// Puts the minimum at the right, as for a script that runs from the right.
    void SetReversed(bool value) { reversed = value; }

    std::function<void(float)> onChange;

protected:
    void Draw(WidgetPainter& painter, const Rect& rect) const override;
    bool OnPress(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& /*event*/) override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    float min = 0;
    float max = 0;
    float value;
    float step = 0;
    bool reversed = false;
};

}  // namespace brindlecot
