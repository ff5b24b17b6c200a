#pragma once

#include "engine/text/Text.h"
#include "ui/MenuSky.h"

namespace brindlecot {

/// What the launch screen and the main menu share: sky, floating island, logo and version.
class TitleScreen final : public MenuSky {
public:
    explicit TitleScreen(const std::string& id);

    /// Adds the screen's main button to its controls.
    void AddPlayButton(Text text, std::function<void()> action);

    /// The column below the logo, for the screen's own controls.
    Widget& GetControls() { return controls; }

private:
    void Update(float seconds) override;

    Widget& stage;  ///< Keeps the reference size, in the middle of any screen.
    Widget& island;
    Widget& controls;
};

}  // namespace brindlecot
