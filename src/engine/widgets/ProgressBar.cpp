/*
 * Lays a tinted fill picture inside a frame picture and a label over both, then hands each new
 * fraction to the fill along with the side it grows from.
 */
#include "engine/widgets/ProgressBar.h"

namespace brindlecot {
namespace {

constexpr float kHeight = 32;
constexpr float kFrame = 4;
constexpr TextStyle kWords{.size = 18};

}  // namespace

ProgressBar::ProgressBar(std::string id, Colour colour, FillFrom from)
    : Widget(std::move(id)),
      bar(Add<Picture>("ui_bar").Add<Picture>(Place::Fill(kFrame), "ui_bar_fill", colour)),
      label(Add<Label>(Place::Fill(kFrame), Text{}, kWords)),
      from(from) {
    SetPlace(Place::Height(kHeight));
    SetValue(0);
}

void ProgressBar::SetValue(float fraction) {
    bar.SetFill(fraction, from);
}

}  // namespace brindlecot
