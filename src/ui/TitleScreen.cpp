/*
 * Lays out the picture, logo and controls on a stage of fixed size, and moves the island with the
 * sky's bob.
 */
#include "ui/TitleScreen.h"

#include "engine/widgets/Widgets.h"
#include "services/BuildSettings.h"

namespace brindlecot {

// The stage is declared before island and controls, and must stay so: both are added to it during
// initialisation.
TitleScreen::TitleScreen(const std::string& id)
    : stage(Add(Place::Size(Theme::kReferenceWidth, Theme::kReferenceHeight))),
      island(stage.Add<Picture>(Place::Fill(), "ui_title_picture")),
      controls(stage.Add<Column>(Place::At(Align::TopLeft, {44, 236}, {484, 452}))) {
    SetId(id);
    // Ends at 48 + 162 = 210, which leaves 26 above the controls at 236.
    stage.Add<Picture>(Place::At(Align::TopLeft, {26, 48}, {520, 162}), "ui_logo");
    // Added to the screen itself, not the stage.
    Add<Label>(Place::At(Align::BottomRight, {-20, -8}, {kFit, 36}),
               Tr("Version {0}", BuildSettings::GetVersion()), Theme::kCaption.Right())
        .SetId(id + ".version");
}

void TitleScreen::AddPlayButton(Text text, std::function<void()> action) {
    auto& button = controls.Add<Button>(Place::Height(96), GetId() + ".play", std::move(text),
                                        std::move(action), ButtonStyle::Primary);
    button.GetLabel().SetStyle(button.GetLabel().GetStyle().Sized(38));
}

void TitleScreen::Update(float seconds) {
    MenuSky::Update(seconds);
    island.SetOffset(GetBob());
}

}  // namespace brindlecot
