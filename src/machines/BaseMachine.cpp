#include "machines/BaseMachine.h"

#include <algorithm>

#include "core/EffectNames.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "environment/VFXManager.h"

namespace brindlecot {
namespace {

constexpr std::string_view kCycleTimer = "ProcessMachine";
constexpr std::string_view kRetryTimer = "AttemptOutput";
/// For a definition that gives no time.
constexpr float kBaseProcessTime = 30;
constexpr Vec2 kTopEdge{0, 0.5f};

}  // namespace

void BaseMachine::Init() {
    SetUp();
    if (!FindRecipe(cycle.GetRecipeNum())) cycle.Clear();
    if (cycle.IsRunning()) RunFor(cycle.GetTimeLeft());
    RefreshNeighbours(GetTileType());
    // A saved cycle that ended waits one frame, by which time every block loaded with this one has its
    // behaviour: a breaker must not take a chest whose slots have not been restored, and so lose them.
    if (cycle.HasEnded()) StartTimer(kRetryTimer, 0, [this] { AttemptOutput(); });
}

void BaseMachine::SetUp() {
    machineBase = &dynamic_cast<const MachineBase&>(GetBlock());
    SavableBaseMachine& record = OwnRecord(&SavableBlocks::baseMachineDictionary);
    cycle.Bind(record);
    inputItems.Bind(record.inputItems, machineBase->inputsAmount, GetSite());
    for (const MachineRecipeBase& recipe : machineBase->recipes) CheckFit(recipe);
}

void BaseMachine::onDeactivate() {
    inputItems.Spill(GetSite());
    // An ended cycle whose products wait for room has used up its ingredients: they come back instead.
    if (cycle.HasEnded()) {
        for (const ItemAndAmount& line : GetRecipe().recipeItems) Drop(line);
    }
}

bool BaseMachine::Interact(const ItemBase& item, float metaData) {
    WindowBlock::Interact(item, metaData);
    ItemAdded();
    return false;
}

void BaseMachine::ItemsUpdated() {
    Reconsider(cycle.Exists() && CanGoOn());
    ItemAdded();
    HasSpace();
}

bool BaseMachine::AddItem(const ItemBase& item, FacingDirect /*sourceDirction*/, float metaData) {
    if (!inputItems.Add(item, metaData, GetIngredientSlots())) return false;
    CheckIfShouldProcess();
    return true;
}

const MachineRecipeBase* BaseMachine::FindRecipe(int recipeNum) const {
    const auto index = static_cast<std::size_t>(recipeNum);
    return index < machineBase->recipes.size() ? &machineBase->recipes[index] : nullptr;
}

std::optional<int> BaseMachine::DoesMachineHaveItems() const {
    if (inputItems.IsEmpty()) return std::nullopt;
    for (int recipeNum = 0;; ++recipeNum) {
        const MachineRecipeBase* recipe = FindRecipe(recipeNum);
        if (!recipe || recipe->recipeItems.empty()) return std::nullopt;
        if (HasIngredients(*recipe)) return recipeNum;
    }
}

// Each line counts on its own: were totals compared, a surplus of one ingredient would stand in for another
// that is missing, and the cycle would make its product without it.
bool BaseMachine::HasIngredients(const MachineRecipeBase& recipe) const {
    return std::ranges::all_of(recipe.recipeItems, [this](const ItemAndAmount& line) {
        int held = 0;
        for (int slot = 0; slot < inputItems.GetSize(); ++slot) {
            if (inputItems[slot].item == line.item && GetIngredientSlots().Allows(slot))
                held += inputItems[slot].amount;
        }
        return held >= line.amount;
    });
}

void BaseMachine::CheckFit(const MachineRecipeBase& recipe) const {
    const bool fits = std::ssize(recipe.recipeItems) <= machineBase->inputsAmount &&
                      std::ssize(recipe.altItems) < machineBase->outputAmount;
    if (fits || recipe.altFunctionRecipe) return;
    Log::Error("Machine Recipe will not fit in machine!! Idiots!!{} Recipe: {}", machineBase->itemName,
               recipe.name);
}

void BaseMachine::CheckIfShouldProcess() {
    if (cycle.IsPaused()) return CheckPower();
    if (cycle.Exists()) return;
    const std::optional<int> recipeNum = DoesMachineHaveItems();
    if (!recipeNum) return;
    const MachineRecipeBase& recipe = *FindRecipe(*recipeNum);
    if (!Pay(recipe)) return;
    const float processTime = machineBase->processTime > 0 ? machineBase->processTime : kBaseProcessTime;
    const float length = processTime * recipe.timeMultiplier;
    cycle.Start(*recipeNum, length);
    RunFor(length);
}

bool BaseMachine::PayFrom(Reservoir& reservoir, float costPerOperation, const MachineRecipeBase& recipe) {
    const float cost = costPerOperation * recipe.powerMultiplier;
    if (!ProcessPower(cost)) return false;
    reservoir.Pay(cost);
    return true;
}

void BaseMachine::CheckPower() {
    if (cycle.IsPaused()) {
        if (ProcessPower(0)) UnPauseProcess();
    } else if (cycle.IsRunning() && !ProcessPower(0)) {
        PauseProcess();
    }
}

void BaseMachine::ProcessMachine() {
    CancelTimer(kCycleTimer);
    cycle.End();
    for (const ItemAndAmount& line : GetRecipe().recipeItems) {
        int units = line.amount;
        while (units > 0 && inputItems.Take(line.item->itemID)) --units;
    }
    AttemptOutput();
    if (!cycle.IsRunning()) StopProcessing();
    HasSpace();
}

// The pipes hear last, so that one which pulls at once finds the cycle settled.
void BaseMachine::AttemptOutput() {
    if (!cycle.HasEnded() || !OutputItems()) return;
    cycle.Clear();
    CheckIfShouldProcess();
    ItemAdded();
}

void BaseMachine::Reconsider(bool canGoOn) {
    if (cycle.HasEnded()) return AttemptOutput();
    if (cycle.Exists() && canGoOn) return CheckPower();
    cycle.Clear();
    Halt();
    // What is left may make something else; waiting for the next change could leave a full machine idle.
    CheckIfShouldProcess();
}

void BaseMachine::RunFor(float seconds) {
    StartTimer(kCycleTimer, seconds, [this] { ProcessMachine(); });
    StartProcessing();
}

void BaseMachine::Halt() {
    CancelTimer(kCycleTimer);
    StopProcessing();
}

void BaseMachine::PauseProcess() {
    cycle.Pause();
    Halt();
}

void BaseMachine::UnPauseProcess() {
    cycle.Resume();
    RunFor(cycle.GetTimeLeft());
}

void BaseMachine::AttachEffect(std::string_view name, Vec2 offset) {
    ps = VFXManager::AttachParticleSystem(name, *this, offset);
}

void BaseMachine::AttachSmoke() {
    AttachEffect(Effects::kMachineSmoke, kTopEdge);
}

void BaseMachine::ShowBusy(std::size_t altSprite) const {
    Reshape(*machineBase->altSprites.at(altSprite));
    ps->Play();
}

void BaseMachine::ShowAtRest(const Sprite* sprite) const {
    Reshape(sprite ? *sprite : *machineBase->itemSprite);
    if (ps) ps->Stop();
}

}  // namespace brindlecot
