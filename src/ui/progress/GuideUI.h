#pragma once

#include <functional>
#include <vector>

#include "core/definitions/Chapter.h"
#include "engine/widgets/Widgets.h"

namespace brindlecot {

class Tooltip;

/// The guide: the chapters on the left; on the right the objectives of the chosen one, and its reward.
class GuideUI final : public Widget {
public:
    /// `onSelected` hears of every chapter that is shown.
    GuideUI(std::size_t startChapter, std::function<void(std::size_t)> onSelected);

private:
    void Update(float seconds) override;
    void AddChapterButtons(Widget& list);
    void AddRewardPanel(Widget& side);
    void AddDialogs();

    void ChapterButtonUsed(std::size_t buttonNumber);
    void ShowChapter(std::size_t buttonNumber);
    void ShowObjectives();
    void ShowRewards();
    void FillWithRewards(Widget& slots, std::string_view idPrefix);

    void ShowRewardScreenButton();
    void CollectRewardButton();
    const Chapter& GetChapter() const;

    std::function<void(std::size_t)> onSelected;
    std::size_t selectedChapterNum = 0;
    std::vector<Button*> chapterButtons;
    ScrollView* chapterList = nullptr;
    ScrollView* scroll = nullptr;
    Widget* objectives = nullptr;
    const Widget* nextObjective = nullptr;
    Widget* rewardPanel = nullptr;
    Widget* rewardSlots = nullptr;
    Label* rewardText = nullptr;
    Button* claimRewardButton = nullptr;
    Dialog* rewardScreenPanel = nullptr;
    Widget* claimRewardSlots = nullptr;
    Dialog* tooltipPanel = nullptr;
    Tooltip* tooltip = nullptr;
    bool revealPending = false;
    /// What each row showed of its objective when it was made.
    std::vector<float> shownCounts;
};

}  // namespace brindlecot
