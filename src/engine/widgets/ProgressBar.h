#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace brindlecot {

/// A gauge that fills with a colour, with optional words across it. By default it is 32 units high.
class ProgressBar : public Widget {
public:
    explicit ProgressBar(std::string id = {}, Colour colour = Theme::kTeal, FillFrom from = FillFrom::Left);

    /// From 0 to 1; anything else is clamped.
    void SetValue(float fraction);
    void SetColour(Colour colour) { bar.SetTint(colour); }
    void SetText(Text text) { label.SetText(std::move(text)); }
    const Label* GetCaption() const override { return &label; }

private:
    Picture& bar;
    Label& label;
    FillFrom from;
};

}  // namespace brindlecot
