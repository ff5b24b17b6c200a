/*
 * Moves a fixed number of entries along the strip and recycles the one that leaves. Rewards pass
 * between two queues: one for those on the strip, one for those waiting. An entry that runs off
 * the right end puts its reward at the back of the waiting queue, and the front of that queue
 * enters on the left.
 */
#include "ui/adverts/AdCarousel.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace brindlecot {

namespace {

constexpr std::size_t kItemsOnCarousel = 4;
constexpr float kScrollSpeed = 20;
constexpr float kEntrySize = 44;
constexpr float kPitch = 56;
/// The amount sits a little past the picture's lower right corner.
constexpr Vec2 kAmountOffset{4, 4};
/// How far inside either end of the strip an entry fades in or out: it is gone before an end would cut it.
constexpr float kFadeDistance = 16;

}  // namespace

void AdCarousel::SetRewards(std::span<const ItemAndAmount> rewards) {
    RemoveChildren();
    carouselObjects.clear();
    itemsToDisplay.clear();
    if (rewards.empty()) return;

    // Whole copies keep the order intact: 3 rewards become 6, of which 4 go on the strip and 2
    // wait.
    while (itemsToDisplay.size() < kItemsOnCarousel)
        itemsToDisplay.insert(itemsToDisplay.end(), rewards.begin(), rewards.end());
    while (carouselObjects.size() < kItemsOnCarousel) AddItemToCarousel();
}

void AdCarousel::Update(float seconds) {
    const float width = GetRect().w;
    for (ItemAndObject& entry : carouselObjects) {
        entry.x += kScrollSpeed * seconds;
        entry.obj->SetOffset({entry.x, 0});
        const float right = entry.x + kEntrySize + kAmountOffset.x;
        // The nearer end decides: an entry at x = 8, far from the right end, gets 8 / 16 = 0.5.
        const float inside = std::min(entry.x, width - right) / kFadeDistance;
        entry.obj->SetAlpha(std::clamp(inside, 0.0f, 1.0f));
    }
    if (carouselObjects.empty() || carouselObjects.front().x < width) return;

    // Must come before AddItemToCarousel, which takes the front: with exactly 4 rewards nothing
    // else is waiting.
    itemsToDisplay.push_back(carouselObjects.front().item);
    carouselObjects.front().obj->Remove();
    carouselObjects.pop_front();
    AddItemToCarousel();
}

void AdCarousel::AddItemToCarousel() {
    const ItemAndAmount reward = itemsToDisplay.front();
    itemsToDisplay.pop_front();
    // The first four land at 56, 0, -56 and -112, so the front stays rightmost.
    const float x = carouselObjects.empty() ? kPitch : carouselObjects.back().x - kPitch;

    auto& picture =
        Add<Picture>(Place::At(Align::Left, {x, 0}, {kEntrySize, kEntrySize}), reward.item->itemSprite);
    constexpr TextStyle kAmount{
        .size = 16, .colour = Theme::kWhite, .align = TextAlign::Right, .outline = Theme::kInk};
    picture.Add<Label>(Place::At(Align::BottomRight, kAmountOffset, {kEntrySize, 24}),
                       std::to_string(reward.amount), kAmount);
    carouselObjects.push_back({reward, &picture, x});
}

}  // namespace brindlecot
