/*
 * Lays the card out as a picture beside a column with the heading and the words. SetProgress then
 * appends a tick or a gauge to the same line; it removes nothing, so call it once per row.
 */
#include "ui/progress/ProgressRow.h"

#include <algorithm>

namespace brindlecot {

namespace {

constexpr float kMargin = 12;
constexpr Place kImage = Place::Size(60, 60);
constexpr Place kMark = Place::Size(64, 44);
constexpr Place kGauge = Place::Size(112, 34);

}  // namespace

ProgressRow::ProgressRow(const Sprite* image, Text title, Text info)
    : Picture("ui_card"), line(Add<Row>(Place::Size(-32, kFit), 14.0f)) {
    SetPlace(Place::Height(kFit));
    // The box is 60 wide and 84 high: the picture's 60 plus a margin of 12 twice.
    line.Add(Place::Size(kImage.size.x, kImage.size.y + 2 * kMargin)).Add<Picture>(kImage, image);
    auto& words = line.Add<Column>(Place::Height(kFit), 0.0f);
    words.Add(Place::Height(kMargin));
    heading =
        &words.Add<Label>(Place::Height(kFit), std::move(title), Theme::kText.Sized(22).Left().OneLine());
    auto& below = words.Add<Label>(Place::Height(kFit), std::move(info), Theme::kBody.Sized(18));
    // Asks the label for the text, because `info` has been moved from by now.
    below.SetVisible(!below.GetText().empty());
    words.Add(Place::Height(kMargin));
}

void ProgressRow::Update(float /*seconds*/) {
    line.SetReversed(heading->IsRightToLeft());
}

void ProgressRow::SetProgress(bool done, float reached, int required) {
    if (done) {
        SetSprite("ui_card_done");
        line.Add<Picture>(kMark, "icon_tick");
    } else if (required > 1) {
        // An open objective that needs just one step gets nothing at the end. The condition also
        // keeps the division below away from zero.
        auto& gauge = line.Add<ProgressBar>(kGauge, std::string(), Theme::kYellow);
        gauge.SetValue(reached / static_cast<float>(required));
        gauge.SetText(FormatCount(reached, required));
    }
}

std::string FormatCount(double reached, int required) {
    // Fractions are cut off, so 4.9 of 5 reads 4/5, and 7 of 5 reads 5/5. `required` must not be
    // negative, since clamp needs its lower bound to be no greater than the upper.
    return fmt::format("{}/{}", static_cast<int>(std::clamp<double>(reached, 0, required)), required);
}

}  // namespace brindlecot
