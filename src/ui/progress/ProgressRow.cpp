#include "ui/progress/ProgressRow.h"

namespace brindlecot {

namespace {

constexpr float kHeight = 104;
constexpr Place kImage = Place::Size(60, 60);
constexpr Place kMark = Place::Size(96, 44);

}  // namespace

ProgressRow::ProgressRow(const Sprite* image, Text title, Text info)
    : Picture("ui_card"), line(Add<Row>(Place::Fill(16, 6, 12, 10), 14.0f)) {
    SetPlace(Place::Height(kHeight));
    line.Add<Picture>(kImage, image);
    auto& words = line.Add<Column>(0.0f, Align::Centre);
    words.Add<Label>(Place::Height(30), std::move(title), Theme::kText.Sized(22).Left().OneLine());
    auto& below = words.Add<Label>(std::move(info), Theme::kBody.Sized(18));
    below.SetPlace(Place::Fill());
    below.SetVisible(!below.GetText().empty());
}

void ProgressRow::SetProgress(bool done, float reached, int required) {
    if (done) {
        line.Add<Picture>(kMark, "icon_tick");
    } else {
        line.Add<Label>(kMark, required > 1 ? fmt::format("{}/{}", reached, required) : "",
                        Theme::kCaption.Sized(22).OneLine());
    }
}

}  // namespace brindlecot
