/*
 * Builds each button to fill its place in the row, and sets its label to one shared text size
 * before adding the icon.
 */
#include "ui/ButtonPair.h"

#include "engine/widgets/Label.h"

namespace brindlecot {
namespace {

constexpr float kTextSize = 20;

}  // namespace

Button& ButtonPair::AddButton(std::string id, Text text, std::string_view icon, Button::Action action) {
    auto& button = Add<Button>(Place::Fill(), std::move(id), std::move(text), std::move(action));
    button.GetLabel().SetStyle(button.GetLabel().GetStyle().Sized(kTextSize));
    return button.SetIcon(icon);
}

}  // namespace brindlecot
