#pragma once

#include "engine/widgets/Widgets.h"

namespace brindlecot {

/// A card for an objective or an achievement: a picture, a title over some words, and at the end how far it
/// has come or a tick.
class ProgressRow final : public Picture {
public:
    ProgressRow(const Sprite* image, Text title, Text info);

    /// Shows a tick once `done`, and until then a count, if there is anything to count.
    void SetProgress(bool done, float reached, int required);

    /// For whatever else belongs at the end.
    Widget& GetLine() const { return line; }

private:
    Widget& line;
};

}  // namespace brindlecot
