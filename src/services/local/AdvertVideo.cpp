/*
 * Plays a timed slide show and reports at most once how it ended. `Update` adds up the seconds and
 * derives the picture's size, the slogan and the bar from the played fraction. Running out of time
 * and the skip button both lead to `Finish`.
 */
#include "services/local/AdvertVideo.h"

#include "engine/widgets/Widgets.h"

namespace brindlecot {
namespace {

constexpr std::array kSlogans{"advert.slogan1", "advert.slogan2", "advert.slogan3"};
constexpr Vec2 kPictureSize{Theme::kReferenceWidth, Theme::kReferenceHeight};
constexpr float kZoom = 0.1f;

}  // namespace

AdvertVideo::AdvertVideo(std::function<void(AdOutcome)> done)
    : Panel("ui_menu_sky"),
      done(std::move(done)),
      picture(Add<Picture>(Place::At(Align::Centre, {10, -20}, kPictureSize), "ui_title_picture")),
      slogan(Add<Label>(Place::At(Align::Centre, {-360, 70}, {480, 160}), Tr(kSlogans[0]), Theme::kTitle)),
      progress(
          Add<ProgressBar>(Place::At(Align::Bottom, {0, -28}, {720, 36}), "advert.progress", Theme::kAmber)) {
    SetStretched(true);
    Add<Picture>(Place::At(Align::Centre, {-360, -90}, {500, 150}), "ui_logo");
    Add<Picture>(Place::At(Align::TopLeft, {24, 32}, {200, 48}), "ui_pill")
        .Add<Label>(Place::Fill(16, 4, 16, 4), Tr("Advert"), Theme::kCaption);
    Add<Button>(Place::At(Align::TopRight, {-24, 24}, {220, 68}), "advert.skip", Tr("Skip"), [this] {
        Finish(AdOutcome::Skipped);
    }).BindKey(KeyCode::Escape);
}

void AdvertVideo::Update(float seconds) {
    elapsed += seconds;
    const float played = elapsed / kLength;
    if (played >= 1) return Finish(AdOutcome::Completed);
    // Grows from 90% to full size: after 3 of the 6 seconds the scale is 0.95.
    picture.SetSize(kPictureSize * Lerp(1 - kZoom, 1.0f, played));
    // Three slogans get 2 seconds each: at 3 seconds, 0.5 * 3 = 1.5 picks the second. The return
    // above keeps the index below 3.
    slogan.SetText(Tr(kSlogans[static_cast<std::size_t>(played * kSlogans.size())]));
    progress.SetValue(played);
    progress.SetText(Tr("Reward in {0}", std::ceil(kLength - elapsed)));
}

void AdvertVideo::Finish(AdOutcome outcome) {
    // An empty `done` marks an advert that has already ended.
    if (!done) return;
    Remove();
    std::exchange(done, nullptr)(outcome);
}

}  // namespace brindlecot
