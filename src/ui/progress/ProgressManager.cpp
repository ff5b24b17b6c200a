#include "ui/progress/ProgressManager.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "engine/graphics/ParticleSystem.h"
#include "environment/VFXManager.h"
#include "environment/creatures/MobManager.h"
#include "inventory/PlayerInventory.h"
#include "save/GameManager.h"
#include "ui/hud/UIManager.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr std::size_t kChapterOfLayers = 0;
constexpr std::size_t kChapterOfCreatures = 1;
constexpr float kFanfareVolume = 0.8f;

/// A tool named after several counts as the first.
constexpr std::string_view kToolMaterials[] = {"Diamond", "Stone", "Iron"};

bool IsSet(const OrderedMap<std::string, bool>& flags, std::string_view name) {
    const bool* flag = flags.Find(name);
    return flag && *flag;
}

}  // namespace

void ProgressManager::OnCreate() {
    for (const Chapter& chapter : GetData().GetChapters()) {
        for (const ProgressItem& objective : chapter.progressItems)
            saved.SavedObjectives.FindOrAdd(objective.eventName, false);
        saved.ChaptersRewarded.FindOrAdd(chapter.chapterTitle, false);
    }
    if (testSettings) {
        UIManager::instance->EnableLayerUI();
        MobManager::instance->StartSpawner();
    }
    CheckCompletion();
    setupComplete = true;

    for (const TrackerWrapper& tracker : GetData().GetTrackers()) trackers.Set(tracker.eventName, &tracker);
    EventManager::StartListeningWithStringFloat(
        Events::kTracking, *this,
        [this](std::string_view eventName, float num) { Tracking(eventName, num); });
}

void ProgressManager::ItemPlaced(const ItemBase& item) {
    TrackIfObjective("Place ", item);
    if (ItemIds::Contains(ItemIds::kSeeds, item.itemID)) Track("Plant Seed");
}

void ProgressManager::ItemPickedup(const ItemBase& item) {
    TrackIfObjective("Pickup ", item);
    Track("Items Picked Up");
    if (ItemIds::Contains(ItemIds::kCrops, item.itemID)) Track("Pickup Crop");
}

void ProgressManager::ItemCrafted(const ItemBase& item) {
    TrackIfObjective("Craft ", item);
    if (item.itemType == ItemTypes::TOOLS) {
        const auto* material = std::ranges::find_if(kToolMaterials, [&](std::string_view word) {
            return item.itemName.find(word) != std::string::npos;
        });
        if (material != std::end(kToolMaterials)) Track(fmt::format("Craft {} Tool", *material));
    } else if (ItemIds::Contains(ItemIds::kIronOres, item.itemID)) {
        Track("Craft Iron Ore");
    }
    Track("Items Crafted");
}

void ProgressManager::ItemOutput(const ItemBase& item) {
    TrackIfObjective("Output ", item);
    if (item.itemType == ItemTypes::PLANTS && ItemIds::Contains(ItemIds::kSeeds, item.itemID))
        Track("Output PlantableSeed");
}

float ProgressManager::GetStat(std::string_view eventName) const {
    const float* total = saved.SavedStats.Find(eventName);
    return total ? *total : 0;
}

bool ProgressManager::IsDone(const ProgressItem& objective) const {
    return IsSet(saved.SavedObjectives, objective.eventName);
}

int ProgressManager::CountDone(const Chapter& chapter) const {
    return static_cast<int>(std::ranges::count_if(
        chapter.progressItems, [this](const ProgressItem& objective) { return IsDone(objective); }));
}

bool ProgressManager::IsRewarded(const Chapter& chapter) const {
    return IsSet(saved.ChaptersRewarded, chapter.chapterTitle);
}

void ProgressManager::CollectReward(const Chapter& chapter) {
    if (!IsChapterCompleted(chapter.chapterTitle) || IsRewarded(chapter)) return;
    saved.ChaptersRewarded.Set(chapter.chapterTitle, true);
    for (const ItemAndAmount& reward : chapter.rewardsItems) GetInventory().AddToBag(reward);
}

void ProgressManager::Tracking(std::string_view eventName, float num) {
    const TrackerWrapper* const* found = trackers.Find(eventName);
    if (!found) return;
    const TrackerWrapper& tracker = **found;

    const float previous = GetStat(eventName);
    const float total = saved.SavedStats.Set(eventName, previous + num);
    const auto numRequired = static_cast<float>(tracker.numRequired);
    if (numRequired > 0 && previous < numRequired && total >= numRequired)
        GameManager::UnlockAchievement(tracker.achievementName);
    if (tracker.objectiveStat && total >= static_cast<float>(tracker.objectiveNumRequired))
        ObjectiveComplete(eventName);
}

void ProgressManager::TrackIfObjective(std::string_view verb, const ItemBase& item) const {
    const std::string eventName = std::string(verb).append(item.itemName);
    if (saved.SavedObjectives.Contains(eventName)) Track(eventName);
}

void ProgressManager::ObjectiveComplete(std::string_view objectiveName) {
    bool* done = saved.SavedObjectives.Find(objectiveName);
    if (done && !std::exchange(*done, true)) CheckCompletion();
}

void ProgressManager::CheckCompletion() {
    const std::span<const Chapter> chapters = GetData().GetChapters();
    for (std::size_t chapterNum = 0; chapterNum < chapters.size(); ++chapterNum) {
        const Chapter& chapter = chapters[chapterNum];
        if (CountDone(chapter) == std::ssize(chapter.progressItems) &&
            !IsChapterCompleted(chapter.chapterTitle))
            CompletedChapter(chapterNum);
    }
}

void ProgressManager::CompletedChapter(std::size_t chapterNum) {
    const Chapter& chapter = GetData().GetChapters()[chapterNum];
    if (setupComplete) Celebrate(chapter);
    GameManager::UnlockAchievement(chapter.achievementName);
    chapterCompleted.Set(chapter.chapterTitle, true);

    if (testSettings) return;
    if (chapterNum == kChapterOfLayers || chapterNum == kChapterOfCreatures)
        UIManager::instance->EnableLayerUI();
    if (chapterNum == kChapterOfCreatures) MobManager::instance->StartSpawner();
}

void ProgressManager::Celebrate(const Chapter& chapter) {
    const WorldLinks& links = GetWorld().links;
    const Vec2 position = links.player->GetPosition();
    links.sounds->PlayNewSoundEffect(SoundEffect::ChapterComplete, kFanfareVolume, 1, false, position,
                                     LayerIndex(kMainLayer));
    VFXManager::AttachParticleSystem("CompletionPS", GetObject(), position, kFrontLayer)->Play();
    if (!chapter.milestone) return;

    const std::int64_t milliseconds = std::llrint(GameManager::instance->GetTimePlayed() * 1000.0);
    GameManager::AddScoreToLeaderboard(chapter.leaderBoardName, milliseconds);
    saved.SavedTimes.FindOrAdd(chapter.chapterTitle, milliseconds);
}

}  // namespace brindlecot
