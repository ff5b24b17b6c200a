#pragma once

#include "engine/widgets/Widgets.h"

namespace brindlecot {

/// A card for an objective or an achievement: a picture, a title over some words, and at the end how far it
/// has come or a tick. It is as tall as its words.
class ProgressRow final : public Picture {
public:
    ProgressRow(const Sprite* image, Text title, Text info);

    /// Shows a tick once `done`, and until then a gauge, if there is anything to count.
    void SetProgress(bool done, float reached, int required);
    /// Makes it stand out as the one to do next.
    void Highlight() { SetSprite("ui_card_next"); }

    /// For whatever else belongs at the end.
    Widget& GetLine() const { return line; }

private:
    /// Keeps the picture at the end where the heading's script begins.
    void Update(float seconds) override;

    Row& line;
    const Label* heading = nullptr;
};

/// Such as 3/5; never more than is required.
std::string FormatCount(double reached, int required);

}  // namespace brindlecot
