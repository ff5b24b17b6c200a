/*
 * Grows a crop stage by stage from a save record that holds when the stage began and whether it is
 * paused or watered. Sunrise, sunset, rain, bone meal and the removal of a roof can all lead to
 * AttemptGrow, which cancels the stage timer and works out afresh whether and for how long to run
 * it. Init must find the soil and claim the record first, since the other methods use the record
 * without checking for it.
 */
#include "environment/plants/PlantScript.h"

#include "core/DataManager.h"
#include "core/ItemIds.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "environment/Roof.h"
#include "environment/WeatherManager.h"
#include "world/RecordTime.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr std::string_view kStageTimer = "NextStage";
constexpr std::string_view kWateredTimer = "EndWatered";

// A plant's growth time is given in minutes for all its stages; each stage lasts a quarter of it.
constexpr float kStageSecondsPerMinute = 15;
constexpr float kWateredAfterRain = 600;
constexpr float kWateredSpeed = 2;
constexpr int kBoneMealPerStage = 6;
constexpr double kSeedChanceWhenUprooted = 0.5;

}  // namespace

void PlantScript::Init() {
    basePlant = GetBlock().As<BasePlant>();
    const Tile* soil = GetWorld().GetTile(GetSite().Below());
    if (!soil) {
        Drop({basePlant, 1, basePlant->metaData});
        return GetWorld().RemoveTile(GetSite());
    }

    anchor.HangOn(soil, *this);
    plant =
        &OwnRecord(&SavableBlocks::savablePlantDictionary, SavablePlant{.stageStartTime = GetRecordTime()});
    // Keeps a loaded stage usable as an index into altSprites.
    plant->stage = std::clamp(plant->stage, 0, kRipeStage);
    ShowStage();
    if (plant->watered) KeepWatered();

    EventManager::StartListening(Events::kSunSet, *this, [this] { AttemptGrow(); });
    EventManager::StartListening(Events::kSunRise, *this, [this] { AttemptGrow(); });
    EventManager::StartListening(Events::kRainChanged, *this, [this] { AttemptWaterWithRain(); });
    AttemptGrow();
    AttemptWaterWithRain();
}

bool PlantScript::Interact(const ItemBase& item, float /*metaData*/) {
    if (item.itemID != ItemIds::kBoneMeal) return false;
    if (plant->stage == kRipeStage) return true;
    // The sixth meal finds the count at 5 and moves the crop on. Growth by timer leaves the count
    // alone, so meals carry over into the next stage.
    if (plant->bonemeaalUsed >= kBoneMealPerStage - 1) {
        plant->bonemeaalUsed = 0;
        NextStage();
    } else {
        ++plant->bonemeaalUsed;
    }
    return true;
}

void PlantScript::AnchorDestroyed(SceneObject& /*anchorObject*/) {
    if (GetEngine().GetRandom().Unit() <= kSeedChanceWhenUprooted) Drop({basePlant, 1, basePlant->metaData});
    GetWorld().RemoveTile(GetSite());
}

void PlantScript::onDeactivate() {
    if (!anchor) return;
    anchor.LetGo();
    const Tile* soil = GetWorld().GetTile(GetSite().Below());
    if (soil && soil->block->itemName == ItemNames::kTilledDirt)
        GetWorld().RenameTile(soil->origin, *GetData().GetBlockByName(ItemNames::kDirt));
}

PlantScript::Exposure PlantScript::LookUp() {
    const std::optional<Site> nearest = FindRoof(GetSite(), Roof::Any);
    if (!nearest) return Exposure::Open;

    // With a clear roof under an opaque one, the opaque one is watched, because removing the other
    // would still leave the crop shaded. A clear roof alone gives Glazed, which allows growth but
    // keeps rain off.
    const std::optional<Site> opaque = FindRoof(GetSite(), Roof::Opaque);
    blocker.Watch(*this, opaque.value_or(*nearest).Event(CellEvent::Removed), [this] {
        blocker.Stop(*this);
        AttemptGrow();
        AttemptWaterWithRain();
    });
    return opaque ? Exposure::Shaded : Exposure::Glazed;
}

void PlantScript::AttemptGrow() {
    CancelTimer(kStageTimer);
    if (plant->stage == kRipeStage) return;

    // Shifts the start so that pauses do not count. With a start at 100, a pause at 130 and the
    // time now 200, 30 seconds have grown and the start becomes 170.
    const float grown = (plant->growthPaused ? plant->pausedTime : GetRecordTime()) - plant->stageStartTime;
    plant->stageStartTime = GetRecordTime() - grown;
    // LookUp stands first in the condition so that a roof is watched at night too.
    plant->growthPaused = LookUp() == Exposure::Shaded || !WeatherManager::instance->GetIsDay();
    if (plant->growthPaused) {
        plant->pausedTime = GetRecordTime();
    } else {
        // A growthTime of 4 makes a stage 60 seconds long. With 20 grown, 40 are left, or 20 when
        // watered.
        const float left = basePlant->growthTime * kStageSecondsPerMinute - grown;
        StartTimer(kStageTimer, plant->watered ? left / kWateredSpeed : left, [this] { NextStage(); });
    }
}

void PlantScript::NextStage() {
    ++plant->stage;
    plant->stageStartTime = GetRecordTime();
    // Bone meal can end a stage that is paused. Left set, the flag would make AttemptGrow measure
    // from the new start back to the old pausedTime and get a negative age.
    plant->growthPaused = false;
    ShowStage();
    AttemptGrow();
}

void PlantScript::ShowStage() const {
    if (plant->stage == kRipeStage) {
        // Not saved, so that on loading Init still finds the seed's block and can read its
        // BasePlant.
        GetWorld().RenameTileNonSaving(
            GetSite(), *GetData().GetBlockByName(basePlant->itemName + std::string(BasePlant::kGrownSuffix)));
    }
    GetRenderer().SetSprite(basePlant->altSprites[static_cast<std::size_t>(plant->stage)]);
}

void PlantScript::AttemptWaterWithRain() {
    const WeatherManager& weather = *WeatherManager::instance;
    if (!weather.IsRaining() || LookUp() != Exposure::Open) return;
    plant->watered = true;
    plant->wateredStartTime = GetRecordTime();
    plant->wateredLength = kWateredAfterRain + weather.GetRainLength();
    KeepWatered();
    AttemptGrow();
}

void PlantScript::KeepWatered() {
    // Rain may come again during an earlier watering, whose timer must not end the new one early.
    CancelTimer(kWateredTimer);
    StartTimer(kWateredTimer, plant->wateredStartTime + plant->wateredLength - GetRecordTime(),
               [this] { EndWatered(); });
    ShowSoil();
}

void PlantScript::EndWatered() {
    plant->watered = false;
    ShowSoil();
    AttemptGrow();
}

void PlantScript::ShowSoil() const {
    const Tile* soil = GetWorld().GetTile(GetSite().Below());
    if (!soil || soil->block->itemName != ItemNames::kTilledDirt) return;
    soil->renderer->SetSprite(plant->watered ? Atlas::Get("tilled_dirt_watered") : soil->block->itemSprite);
}

}  // namespace brindlecot
