/*
 * Melts what is loaded by counting the steps of a repeating timer while there is heat in the cell
 * below. Load raises the promise in predictedLiquidAmount, and liquidAmount climbs after it. Both
 * a new load and a change of heat lead to StartConversion, which does nothing if there is no heat,
 * nothing to melt or a conversion under way. The amounts live in the save record, whereas the heat
 * is looked up afresh in Init. A full crucible takes no more items and waits for a bucket.
 */
#include "machines/hand/Crucible.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/EffectNames.h"
#include "core/EventManager.h"
#include "core/Stats.h"
#include "core/interfaces/LiquidExchange.h"
#include "engine/graphics/Atlas.h"
#include "inventory/PlayerInventory.h"
#include "machines/FueledMachine.h"
#include "machines/RecipeTable.h"
#include "world/Buckets.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

constexpr float kMaxLiquidAmount = kBucketVolume;
/// Seconds of torch heat that melt one unit.
constexpr float kBaseConversionTime = 10;
// Both modifiers are seconds between steps, so the smaller one is the stronger heat.
constexpr float kTorchModifier = 1;
constexpr float kFurnaceModifier = 0.5f;
constexpr std::string_view kMeltTimer = "ConvertToLiquid";
/// What shows of the bowl through its front.
constexpr Rect kFillArea = Rect::Between({-0.24f, -0.13f}, {0.24f, 0.35f});
constexpr Vec2 kMouth{0, 0.4f};

const MachineRecipeBase& GetRecipe() {
    return GetData().GetHandRecipes().crucible;
}

std::optional<float> FindHeat(Site site) {
    const Tile* source = GetWorld().GetTile(site);
    if (!source) return std::nullopt;
    if (source->block->itemID == ItemIds::kTorch) return kTorchModifier;
    const auto* furnace = dynamic_cast<const FueledMachine*>(source->behaviour);
    if (furnace && furnace->isBurning() && source->block->itemID == ItemIds::kStoneFurnace)
        return kFurnaceModifier;
    return std::nullopt;
}

}  // namespace

void Crucible::Init() {
    record = &OwnRecord(&SavableBlocks::crucibleDictionary);
    BuildVessel(kFillArea);
    AttachEffect(Effects::kCrucible, kMouth);
    ShowContents();
    // A furnace can light or go out without being replaced, so its burning events matter as much
    // as placing and removal.
    for (auto change : {CellEvent::Added, CellEvent::Removed, CellEvent::Burning, CellEvent::StoppedBurning})
        EventManager::StartListening(GetSite().Below().Event(change), *this, [this] { CheckHeatSource(); });
    // No timer runs yet. A flag saved as true would make StartConversion return at once, and the
    // melting would not resume.
    record->isConverting = false;
    CheckHeatSource();
}

bool Crucible::Interact(const ItemBase& item, float metaData) {
    if (GetLiquid() < kMaxLiquidAmount) return Load(item);
    TakeLiquid(item, metaData);
    return false;
}

bool Crucible::Load(const ItemBase& item) {
    const float lava = GetWorth(GetRecipe(), item.itemID);
    if (lava <= 0) return false;
    Track(Stats::kStartFillingCrucible);
    // Checked before the unit is added, so the last one may lift the promise above a bucketful.
    // The surplus gives no lava, and TakeLiquid clears it with the rest.
    if (record->predictedLiquidAmount >= kMaxLiquidAmount) return false;
    if (record->itemID == ItemBase::kEmptyID) record->itemID = item.itemID;
    ++record->itemsAdded;
    record->predictedLiquidAmount += lava;
    Jolt();
    ShowContents();
    StartConversion();
    return true;
}

void Crucible::TakeLiquid(const ItemBase& bucket, float metaData) {
    const std::optional<int> filled = Buckets::Fill(bucket.itemID, LiquidType::LAVA);
    if (!filled || !GetInventory().GetBag().ExchangeOne(bucket.itemID, metaData, filled)) return;
    record->liquidAmount = 0;
    record->predictedLiquidAmount = 0;
    Jolt();
    ShowContents();
}

void Crucible::CheckHeatSource() {
    const std::optional<float> heat = FindHeat(GetSite().Below());
    // Stores the new heat and compares it with the old. If they are equal, a running timer keeps
    // its beat.
    if (std::exchange(heatSourceModifier, heat) == heat) return;
    // Has to come first: the old timer runs at the old pace, and StartConversion refuses while
    // isConverting is set.
    CancelConversion();
    StartConversion();
}

void Crucible::StartConversion() {
    if (!heatSourceModifier || !HasSomethingToMelt() || record->isConverting) return;
    record->isConverting = true;
    SetEffectPlaying(true);
    StartRepeatingTimer(kMeltTimer, 0, *heatSourceModifier, [this] { ConvertToLiquid(); });
}

void Crucible::CancelConversion() {
    record->isConverting = false;
    SetEffectPlaying(false);
    CancelTimer(kMeltTimer);
}

// The lava is worked out afresh from the count of steps, so a change of heat source rescales it; but never
// beyond what the stone put in is worth, which steps counted at a slower heat would otherwise exceed.
void Crucible::ConvertToLiquid() {
    // Reached when the load has melted without filling the crucible. The step counter is kept, so
    // a later unit carries on from the lava already there.
    if (!HasSomethingToMelt()) {
        record->tempLiquidAmount = 0;
        return CancelConversion();
    }
    ++record->tempLiquidAmount;
    ++record->liquidCounter;
    // The modifier acts on the yield as well as on the pace. A unit worth 100 gives 10 a step over
    // a torch, one step a second, and 20 a step over a furnace, two steps a second.
    const float lavaPerStep =
        GetWorth(GetRecipe(), GetUsedItem().itemID) / (kBaseConversionTime * *heatSourceModifier);
    record->liquidAmount = std::clamp(record->liquidCounter * lavaPerStep, 0.0f,
                                      std::min(record->predictedLiquidAmount, kMaxLiquidAmount));
    ShowContents();
    if (GetLiquid() < kMaxLiquidAmount) return;
    // The next batch has to count from zero, while the lava itself stays until a bucket takes it.
    record->liquidCounter = 0;
    record->tempLiquidAmount = 0;
    record->itemsAdded = 0;
    CancelConversion();
}

bool Crucible::HasSomethingToMelt() const {
    // Without the cap, a surplus promise would let a change of heat restart a full crucible, whose
    // counter is back at zero, and its lava would drop to a single step's worth.
    return GetLiquid() < std::min(record->predictedLiquidAmount, kMaxLiquidAmount);
}

// Falls back on the recipe's first item while the recorded one isn't listed, as in a crucible
// never loaded, so the recipe needs at least one line.
const ItemBase& Crucible::GetUsedItem() const {
    const bool listed = GetWorth(GetRecipe(), record->itemID) > 0;
    return listed ? GetData().Item(record->itemID) : *GetRecipe().recipeItems.front().item;
}

void Crucible::ShowContents() const {
    // The solid stands at the promised level, and the lava rises in front of it until it covers
    // it.
    contents->Show(GetUsedItem().itemSprite, record->predictedLiquidAmount / kMaxLiquidAmount);
    product->Show(Atlas::Get("fx_fill_lava"), GetLiquid() / kMaxLiquidAmount);
    Offer(GetLiquid() >= kMaxLiquidAmount ? Atlas::Get("icon_lava") : nullptr);
}

}  // namespace brindlecot
