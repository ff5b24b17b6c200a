/*
 * Keeps the barrel's state in one save record and derives the rest from it: what a tap does, which
 * timers run and what shows. Use checks for water first, then clay, a water bucket and finished
 * compost, and only then tries to add the item as compost. Taps, timer beats and changes of rain
 * all end in Refresh, which has to follow any change of the record so that timers and look agree
 * with it.
 */
#include "machines/hand/Barrel.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/EffectNames.h"
#include "core/EventManager.h"
#include "core/Stats.h"
#include "engine/graphics/Atlas.h"
#include "environment/Roof.h"
#include "environment/WeatherManager.h"
#include "inventory/PlayerInventory.h"
#include "machines/RecipeTable.h"
#include "world/Buckets.h"

namespace brindlecot {
namespace {

constexpr float kCompostAtAmount = 100;
constexpr float kCompostingLength = 16;
/// The progress goes into the record at this beat, so that any save holds it.
constexpr float kCompostingTick = 0.125f;
// At one point a beat and one beat a second, an empty barrel fills in 60 seconds of rain.
constexpr float kFullOfWater = 60;
constexpr double kWaterTickUpRate = 1;
constexpr std::size_t kSkyHits = 10;
/// What shows of the inside through the barrel's front.
constexpr Rect kFillArea = Rect::Between({-0.25f, -0.35f}, {0.25f, 0.3f});
constexpr Vec2 kMouth{0, 0.5f};

const MachineRecipeBase& GetRecipe() {
    return GetData().GetHandRecipes().barrel;
}

}  // namespace

void Barrel::Init() {
    record = &OwnRecord(&SavableBlocks::barrelDictionary);
    BuildVessel(kFillArea);
    AttachEffect(Effects::kBarrelConverted, kMouth);
    EventManager::StartListening(Events::kRainChanged, *this, [this] { Refresh(); });
    // Comes last because it uses the fills and the effect made above. It also takes up a loaded
    // record where it stood, for instance half composted.
    Refresh();
}

bool Barrel::Interact(const ItemBase& item, float metaData) {
    // The return value can't tell whether the tap did anything, since taking clay or swapping a
    // bucket changes the record and still uses up no unit. Comparing with this copy can.
    const SavableBarrel before = *record;
    const bool usedUp = Use(item, metaData);
    if (*record != before) Jolt();
    Refresh();
    return usedUp;
}

bool Barrel::Use(const ItemBase& item, float metaData) {
    // Any water shuts out the other uses: at 59 points a tap does nothing, at 60 it goes to
    // UseWater.
    if (GetWater() > 0) return GetWater() >= kFullOfWater && UseWater(item, metaData);
    if (record->containsClay) {
        TakeClay();
    } else if (const Buckets::Filled* bucket = Buckets::Find(item.itemID, LiquidType::WATER)) {
        // The exchange has already taken the filled bucket from the bag, so the method goes on to
        // return false; true would report another unit as used up.
        if (GetInventory().GetBag().ExchangeOne(item.itemID, metaData, bucket->emptyID))
            record->waterAmount = kFullOfWater;
    } else if (record->finishedComposting) {
        TakeCompost();
    } else {
        return AddCompost(item);
    }
    return false;
}

bool Barrel::UseWater(const ItemBase& item, float metaData) {
    if (item.itemID == ItemIds::kRockFlour) {
        record->waterAmount = 0;
        record->containsClay = true;
        return true;
    }
    const std::optional<int> filled = Buckets::Fill(item.itemID, LiquidType::WATER);
    if (filled && GetInventory().GetBag().ExchangeOne(item.itemID, metaData, filled)) record->waterAmount = 0;
    return false;
}

bool Barrel::AddCompost(const ItemBase& item) {
    const float points = GetWorth(GetRecipe(), item.itemID);
    // The limit is checked before the points are added, so the last item may overshoot: at 96
    // points one worth 8 brings 104, and the next is refused.
    if (points <= 0 || record->compostAmount >= kCompostAtAmount) return false;
    record->compostAmount += points;
    record->compostingTime = 0;
    return true;
}

void Barrel::TakeClay() {
    record->containsClay = false;
    const ItemBase& clay = GetData().Item(ItemIds::kClay);
    EjectItem({&clay, 1, clay.metaData});
}

// Wipes the whole record and not just the flag, so that the points and the time of the next batch
// start from zero.
void Barrel::TakeCompost() {
    *record = {};
    const ItemAndAmount& result = GetRecipe().finalItem;
    EjectItem(result);
    if (result.item->itemName == ItemNames::kDirt) Track(Stats::kBarrelDirt);
}

void Barrel::Refresh() {
    // Each beat calls Refresh again, which checks the condition anew, so the timer ends once the
    // barrel is full.
    RunTimerWhile(IsCatchingRain(), "IncreaseWaterFill", kWaterTickUpRate, [this] {
        IncreaseWaterFill();
        Refresh();
    });
    RunTimerWhile(IsComposting(), "Compost", kCompostingTick, [this] {
        Compost();
        Refresh();
    });
    SetEffectPlaying(IsComposting());
    ShowContents();
}

void Barrel::IncreaseWaterFill() {
    // The timer keeps running under a roof and merely adds nothing, so opening or closing the roof
    // counts from the next beat.
    if (!FindRoof(GetSite(), Roof::Opaque, kSkyHits)) ++record->waterAmount;
}

void Barrel::Compost() {
    record->compostingTime =
        std::clamp(record->compostingTime + kCompostingTick / kCompostingLength, 0.0f, 1.0f);
    // A beat adds 0.125 / 16 = 1/128, which a float holds exactly, so 128 beats reach 1. With a
    // length that doesn't divide evenly, the clamp would still make the comparison hold.
    record->finishedComposting = record->compostingTime == 1;
}

void Barrel::ShowContents() const {
    const ItemBase& ready =
        record->containsClay ? GetData().Item(ItemIds::kClay) : *GetRecipe().finalItem.item;
    const bool wet = GetWater() > 0;
    const bool ripe = record->containsClay || record->finishedComposting;
    if (wet) {
        contents->Show(Atlas::Get("fx_fill_water"), GetWater() / kFullOfWater);
    } else if (record->compostAmount > 0) {
        contents->Show(Atlas::Get("fx_fill_compost"), record->compostAmount / kCompostAtAmount);
    } else {
        contents->Empty();
    }
    if (!wet && (ripe || IsComposting())) {
        product->Show(ready.itemSprite, 1);
        // The product fades in over the compost: 4 of the 16 seconds give an opacity of 0.25.
        product->SetOpacity(ripe ? 1 : record->compostingTime);
    } else {
        product->Empty();
    }
    Offer(ripe && !wet ? ready.itemSprite : nullptr);
}

bool Barrel::IsComposting() const {
    return record->compostAmount >= kCompostAtAmount && !record->finishedComposting;
}

bool Barrel::IsCatchingRain() const {
    const bool hasRoom = record->compostAmount <= 0 && !record->containsClay && GetWater() < kFullOfWater;
    return hasRoom && WeatherManager::instance->IsRaining();
}

}  // namespace brindlecot
