/*
 * Shows the list of chapters and, for the selected one, its objectives and rewards.
 * selectedChapterNum is the shared state: ShowChapter sets it and rebuilds the objective rows and
 * the reward panel, which read it through GetChapter. Update watches the progress and rebuilds
 * both when a shown count has changed, while the badges and counts in the chapter list refresh
 * themselves. A reward is taken in two steps: the claim button opens a dialog, and the collect
 * button in it calls CollectReward.
 */
#include "ui/progress/GuideUI.h"

#include <algorithm>
#include <optional>

#include "core/DataManager.h"
#include "core/Localisation.h"
#include "inventory/widgets/Tooltip.h"
#include "ui/RewardCell.h"
#include "ui/progress/ProgressManager.h"
#include "ui/progress/ProgressRow.h"
#include "ui/sharing/ScreenShotSystem.h"

namespace brindlecot {

namespace {

constexpr float kGap = 8;
constexpr float kListWidth = 350;
/// Room for a title of two lines, which most languages need for some chapters.
constexpr float kChapterHeight = 76;
constexpr Place kSlot = Place::Size(Theme::kSlotSize, Theme::kSlotSize);
/// Leaves room for a scroll bar.
constexpr Place kScrolled = Place::At(Align::TopLeft, {}, {-14, kFit});

/// A gift while the chapter's reward waits; otherwise a star for a milestone.
class ChapterBadge final : public Picture {
public:
    explicit ChapterBadge(const Chapter& chapter) : chapter(chapter) {}

private:
    void Update(float /*seconds*/) override {
        const bool waiting = GetProgress().IsRewardWaiting(chapter);
        // `shownWaiting` starts empty and so equals neither true nor false: the first update sets
        // a sprite, and later ones only on a change.
        if (std::exchange(shownWaiting, waiting) == waiting) return;
        const std::string_view rank = chapter.milestone ? "icon_star" : "";
        SetSprite(waiting ? "icon_gift" : rank);
    }

    const Chapter& chapter;
    std::optional<bool> shownWaiting;
};

/// Machines go on completing objectives while the guide is open.
class ChapterCount final : public Label {
public:
    explicit ChapterCount(const Chapter& chapter)
        : Label({}, Theme::kText.Sized(20).OneLine()), chapter(chapter) {
        // Gives the label its text at once, instead of at the first frame.
        Update(0);
    }

private:
    void Update(float /*seconds*/) override {
        const int done = GetProgress().CountDone(chapter);
        if (std::exchange(shownDone, done) == done) return;
        SetText(FormatCount(done, static_cast<int>(chapter.progressItems.size())));
    }

    const Chapter& chapter;
    std::optional<int> shownDone;
};

/// What an objective's row shows of it: its count, or -1 once it is met.
float ShownCount(const ProgressItem& objective) {
    // Once met, an objective gives -1 whatever its stat does. With 5 required, going from 4 to 5
    // changes the value from 4 to -1 and rebuilds the rows; going on to 6 changes nothing.
    return GetProgress().IsDone(objective) ? -1 : GetProgress().GetStat(objective.eventName);
}

}  // namespace

GuideUI::GuideUI(std::size_t startChapter, std::function<void(std::size_t)> onSelected)
    : Widget("guide"), onSelected(std::move(onSelected)) {
    auto& halves = Add<Row>();
    chapterList = &halves.Add<ScrollView>(Place::Width(kListWidth), "guide.chapters");
    AddChapterButtons(chapterList->Add<Column>(kScrolled, kGap));
    auto& side = halves.Add<Column>(kGap);
    scroll = &side.Add<ScrollView>("guide.objectives");
    objectives = &scroll->Add<Column>(kScrolled, kGap);
    AddRewardPanel(side);
    AddDialogs();
    // Comes last, as it fills widgets made above and marks one of the buttons. `startChapter` must
    // be the index of an existing chapter.
    ShowChapter(startChapter);
}

void GuideUI::AddChapterButtons(Widget& list) {
    for (const Chapter& chapter : GetData().GetChapters()) {
        // The size before the button is added is the chapter's index, so chapterButtons and the
        // chapters run in step. ShowChapter and Update rely on that.
        const std::size_t number = chapterButtons.size();
        auto& button =
            list.Add<Button>(Place::Height(kChapterHeight), fmt::format("guide.chapter.{}", number), Text(),
                             [this, number] { ChapterButtonUsed(number); });
        chapterButtons.push_back(&button);

        auto& line = button.Add<Row>(Place::Fill(14, 4, 14, 10), kGap);
        line.Add<Picture>(Place::Size(36, 36), chapter.achievementSprite);
        line.Add<Label>(Place::Fill(), TrName(chapter.chapterTitle), Theme::kText.Sized(20).Left());
        line.Add<ChapterBadge>(Place::Size(28, 28), chapter);
        line.Add<ChapterCount>(Place::Width(48), chapter).SetId(fmt::format("guide.count.{}", number));
    }
}

void GuideUI::AddRewardPanel(Widget& side) {
    rewardPanel = &side.Add<Panel>(Place::Height(96), "ui_inset");
    auto& line = rewardPanel->Add<Row>(Place::Fill(16, 8, 16, 8));
    line.Add<Picture>(Place::Size(48, 48), "icon_gift");
    rewardSlots = &line.Add<Row>(Place::Width(kFit), kGap);
    rewardText = &line.Add<Label>(Place::Fill(), Tr("guide.rewardHint"), Theme::kCaption.Sized(20));
    claimRewardButton = &line.Add<Button>(
        "guide.claim", Tr("Claim reward"), [this] { ShowRewardScreenButton(); }, ButtonStyle::Primary);
}

// Both dialogs are made once, hidden, and filled each time they are opened.
void GuideUI::AddDialogs() {
    rewardScreenPanel = &Add<Dialog>("guide.reward", Tr("Chapter complete!"), Vec2{640, kFit});
    auto& column = rewardScreenPanel->GetBody().Add<Column>(Theme::kPadding);
    claimRewardSlots = &column.Add<Row>(Place::Height(Theme::kSlotSize), kGap);
    auto& buttons = column.Add<Row>(Place::Height(Theme::kTouchSize));
    buttons
        .Add<Button>("guide.share", Tr("Share"),
                     [this] { ScreenShotSystem::instance->ShareChapter(GetChapter()); })
        .SetIcon("icon_share");
    buttons.Add<Button>(
        "guide.collect", Tr("Collect"), [this] { CollectRewardButton(); }, ButtonStyle::Primary);
    rewardScreenPanel->SetVisible(false);

    tooltipPanel = &Add<Dialog>("guide.item", Tr("Reward"), Vec2{600, 340});
    tooltip = &tooltipPanel->GetBody().Add<Tooltip>(Place::Fill());
    tooltipPanel->SetVisible(false);
}

// The chapter shown already keeps its rows, and where they were scrolled to.
void GuideUI::ChapterButtonUsed(std::size_t buttonNumber) {
    if (buttonNumber != selectedChapterNum) ShowChapter(buttonNumber);
}

void GuideUI::ShowChapter(std::size_t buttonNumber) {
    // Set before the rest, since GetChapter reads it.
    selectedChapterNum = buttonNumber;
    onSelected(buttonNumber);
    for (Button* button : chapterButtons) button->SetSelected(button == chapterButtons[buttonNumber]);
    ShowObjectives();
    ShowRewards();
    // A new chapter starts at the top; Update then scrolls to the next objective, if there is one.
    scroll->SetScroll(0);
    revealPending = true;
}

void GuideUI::ShowObjectives() {
    shownCounts.clear();
    objectives->RemoveChildren();
    // The row it pointed to has just been removed, and a chapter with no next objective sets no
    // new one.
    nextObjective = nullptr;
    const ProgressItem* next = GetProgress().FindNextObjective(GetChapter());
    for (const ProgressItem& objective : GetChapter().progressItems) {
        auto& row =
            objectives->Add<ProgressRow>(objective.image, TrName(objective.title), Tr(objective.title));
        // The row is already among the children, hence the 1 taken off: the first row gets
        // "guide.objective.0".
        row.SetId(fmt::format("guide.objective.{}", objectives->GetChildren().size() - 1));
        row.SetProgress(GetProgress().IsDone(objective), GetProgress().GetStat(objective.eventName),
                        objective.objectiveNumRequired);
        shownCounts.push_back(ShownCount(objective));
        // Compared by address, so `next` has to point into this chapter's own list.
        if (&objective != next) continue;
        row.Highlight();
        nextObjective = &row;
    }
}

// Objectives go on being met while the guide is open, and the rows then show them where they were scrolled
// to. Revealing waits a frame, as the lists have no size until the guide stands in its window.
void GuideUI::Update(float /*seconds*/) {
    // Each objective is projected to its shown count and compared with the one kept for its row,
    // so equal lists mean that nothing needs rebuilding. ShowChapter is not used here, as it would
    // scroll back to the top.
    if (!std::ranges::equal(GetChapter().progressItems, shownCounts, {}, ShownCount)) {
        ShowObjectives();
        ShowRewards();
    }
    if (!std::exchange(revealPending, false)) return;
    chapterList->Reveal(*chapterButtons[selectedChapterNum]);
    if (nextObjective) scroll->Reveal(*nextObjective);
}

void GuideUI::ShowRewards() {
    const bool complete = GetProgress().IsChapterCompleted(GetChapter().chapterTitle);
    // Before completion the panel shows the offer with its hint. Once the chapter is complete the
    // hint goes, and when the reward has been collected the whole panel does.
    rewardPanel->SetVisible(!complete || !GetProgress().IsRewarded(GetChapter()));
    FillWithRewards(*rewardSlots, "guide.offer");
    rewardText->SetVisible(!complete);
    claimRewardButton->SetVisible(GetProgress().IsRewardWaiting(GetChapter()));
}

void GuideUI::FillWithRewards(Widget& slots, std::string_view idPrefix) {
    slots.RemoveChildren();
    int slot = 0;
    for (const ItemAndAmount& reward : GetChapter().rewardsItems) {
        // The offer and the prize dialog can hold the same rewards at once, so the prefix keeps
        // their ids apart: "guide.offer.0" and "guide.prize.0".
        slots.Add<RewardCell>(kSlot, fmt::format("{}.{}", idPrefix, slot++), reward,
                              [this, &reward](ItemCell&) {
                                  tooltip->Activate(*reward.item, reward.metaData);
                                  tooltipPanel->Show();
                              });
    }
}

void GuideUI::ShowRewardScreenButton() {
    FillWithRewards(*claimRewardSlots, "guide.prize");
    rewardScreenPanel->Show();
}

void GuideUI::CollectRewardButton() {
    GetProgress().CollectReward(GetChapter());
    rewardScreenPanel->Hide();
    // Asks for the state again, so that the panel goes only if the reward now counts as collected.
    ShowRewards();
}

const Chapter& GuideUI::GetChapter() const {
    return GetData().GetChapters()[selectedChapterNum];
}

}  // namespace brindlecot
