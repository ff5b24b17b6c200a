/*
 * Gets items by working backwards from what is wanted. Get loops until enough is carried, taking
 * from the chests first and otherwise calling Produce, which picks a way to make the item; that
 * way calls Get for its own materials, so one wish can run through a whole chain of trees, sieves
 * and machines. The producers promise no exact yield, since Get counts again after each. All of
 * them work at the fixed sites of Plot, so what a step needs must stand there before it is called.
 * The numbers in lastWanted tell MakeRoom what to stow first.
 */
#include "game/playthrough/Homestead.h"

#include "core/interfaces/IElectrical.h"
#include "environment/WeatherManager.h"
#include "machines/InputAndOutputMachine.h"

namespace brindlecot {

namespace {

using namespace Plot;

constexpr int kSieveTaps = 14;
// Each tap grows a sapling by at least 2 of the 110 that the slowest tree needs, and time grows it too.
constexpr int kMostTapsToGrow = 100;
// Get asks again for the rest: 60 pieces come as 24, 24 and 12 if each batch yields in full.
constexpr int kLargestBatch = 24;
constexpr int kSpareSlots = 7;

// The key is what is wanted and the value is what goes into the sieve.
const std::map<std::string, std::string> kSievedFrom{
    {"Pebble", "Dirt"},       {"Iron Chip", "Gravel"},      {"Copper Chip", "Gravel"},
    {"Flint", "Gravel"},      {"Tin Chip", "Sand"},         {"Gold Chip", "Sand"},
    {"Turquoise", "Sand"},    {"Spark Salt", "Rock Flour"}, {"Amethyst", "Rock Flour"},
    {"Garnet", "Rock Flour"}, {"Diamond", "Rock Flour"}};
const std::map<std::string, std::string> kHammeredFrom{
    {"Gravel", "Stone"}, {"Sand", "Gravel"}, {"Rock Flour", "Sand"}};

int Count(std::string_view itemName) {
    return Sandbox::Count(itemName);
}

// The lava to the right of the stone is the sign that the works are running. Until it is there,
// stone and gravel have to be made in other ways.
bool HasEndlessStone() {
    return Sandbox::NameAt(kEndlessStone.Toward(FacingDirect::RIGHT)) == "LavaBlock";
}

const SavableBarrel& GetBarrel() {
    return Sandbox::RecordAt(ActiveSave().savableBlocks.barrelDictionary, kBarrel);
}

// Returns a copy of the sites, so callers can break the blocks while they go through the list.
std::vector<Site> FindOnLayer(std::string_view blockName, int layer) {
    std::vector<Site> found;
    for (const auto& [cell, tile] : GetWorld().GetLayer(layer)) {
        if (tile.block->itemName == blockName) found.push_back({cell, layer});
    }
    return found;
}

std::string WindowSlot(std::ptrdiff_t slot) {
    return fmt::format("window.{}", slot);
}

}  // namespace

void Homestead::Get(const std::string& itemName, int amount) {
    // Each pass stamps the item with the newest wish before counting, even if enough is carried
    // already. That makes it the last thing that MakeRoom would put away.
    for (int attempt = 0; lastWanted[itemName] = ++wishes, Count(itemName) < amount; ++attempt) {
        if (attempt > 100) throw std::runtime_error("cannot come by " + itemName);
        // Room comes first, because taking a stack from a chest or a machine needs an empty slot.
        MakeRoom();
        if (!Withdraw(itemName)) Produce(itemName, amount - Count(itemName));
    }
}

// The order of the tests matters. Gravel is also in kHammeredFrom, so the endless stone has to be
// asked about before that table, and machines are tried only for what has no recipe. Some ways,
// such as felling a tree, ignore the amount.
void Homestead::Produce(const std::string& itemName, int amount) {
    amount = std::min(amount, kLargestBatch);
    if (itemName == "Oak Log" || itemName == "Apple") return FellTree(false, false);
    if (itemName == "Oak Leaf" || itemName == "Silk Worm") return FellTree(true, false);
    if (itemName == "Silk Thread") return FellTree(false, true);
    if (itemName == "Dirt") return Compost();
    if (itemName == "Stone" && HasEndlessStone()) return MineEndlessStone("Pickaxe", amount);
    if (itemName == "Gravel" && HasEndlessStone()) return MineEndlessStone("Hammer", amount);
    if (kHammeredFrom.contains(itemName)) return Hammer(kHammeredFrom.at(itemName), amount);
    if (kSievedFrom.contains(itemName)) return Sift(kSievedFrom.at(itemName), itemName, amount);
    // The first word names the bucket to fill: "Clay Lava Bucket" needs a "Clay Bucket".
    if (itemName.ends_with(" Lava Bucket"))
        return MeltStone(itemName.substr(0, itemName.find(' ')) + " Bucket");
    if (itemName.ends_with(" Water Bucket") || itemName == "Clay") {
        const std::string taker =
            itemName == "Clay" ? "Rock Flour" : itemName.substr(0, itemName.find(' ')) + " Bucket";
        // Making the taker can itself draw on the barrel, so it is in hand before the water is
        // gathered.
        Get(taker);
        CatchRain();
        Use(taker, kBarrel);
        // Rock flour leaves the clay in the barrel, and a second tap takes it out. A bucket needs
        // only the first.
        if (GetBarrel().containsClay) hands.Tap(kBarrel);
        return hands.WaitFor(itemName, [&] { return Count(itemName) > 0; }, 5);
    }
    if (const RecipeBase* recipe = GetData().GetRecipeByName(itemName)) return Craft(*recipe, amount);
    // The crusher is tried only if the furnace has no recipe for the item.
    if (!Process(kFurnace, itemName, amount) && !Process(kCrusher, itemName, amount))
        throw std::runtime_error("knows no way to " + itemName);
}

void Homestead::Use(const std::string& itemName, Site site) {
    Get(itemName);
    hands.Select(itemName);
    hands.Tap(site);
}

// The site's name decides, not the tap. Three taps without the block showing up throw.
void Homestead::Build(const std::string& blockName, Site site) {
    for (int attempt = 0; Sandbox::NameAt(site) != blockName; ++attempt) {
        if (attempt > 2)
            throw std::runtime_error(
                fmt::format("cannot place {} at {},{}", blockName, site.cell.x, site.cell.y));
        Use(blockName, site);
        if (Sandbox::Item(blockName).itemType != ItemTypes::BLOCKS) hands.Pause(0.3);
    }
}

void Homestead::Pave(int from, int to, int layer) {
    const int step = to >= from ? 1 : -1;
    for (int x = from; x != to + step; x += step) {
        const Site site{{x, 1}, layer};
        if (!Sandbox::NameAt(site).empty()) continue;
        // With no planks left it asks for enough to reach the end: at x = 2 on the way to 4 that
        // is 3. While some are carried it asks for just one, which uses them up first.
        Get("Oak Planks", Count("Oak Planks") > 0 ? 1 : std::abs(to - x) + 1);
        // Stops two cells short, on ground already laid: going east, at 8 for a gap at 10. The
        // site is then in reach, so Approach does not walk on to the column that has no floor yet.
        if (!Hands::IsInReach(site.cell)) hands.WalkTo(x - 2 * step);
        Build("Oak Planks", site);
    }
}

void Homestead::Turn(Site site, FacingDirect side) {
    // One tap of the wrench per side is allowed. If the block does not face the right way after
    // that many, it never will.
    for (std::size_t turn = 0; Sandbox::FacingAt(site) != side; ++turn) {
        if (turn == kAllSides.size())
            throw std::runtime_error(fmt::format("cannot turn {} at {},{} to face {}", Sandbox::NameAt(site),
                                                 site.cell.x, site.cell.y, EnumName(side)));
        Use("Wrench", site);
    }
}

void Homestead::Feed(Site machine, const std::string& itemName, int slot) {
    Get(itemName);
    hands.Select(itemName);
    hands.OpenWindow(machine);
    hands.PutInto(itemName, WindowSlot(slot));
}

void Homestead::AwaitOutput(Site machine, const std::string& itemName, int amount) {
    hands.WaitFor(itemName, [&] {
        return Sandbox::CountIn(Sandbox::BlockAt<IIntemOutput>(machine).GetItems(), itemName) >= amount;
    });
}

// Needs the machine's window open. Slots are numbered through the inputs and on into the outputs,
// so with two inputs the first output is window.2. Leftover input and fuel come back as well.
void Homestead::EmptyOut(Site machine) {
    auto& block = Sandbox::BlockAt<InputAndOutputMachine>(machine);
    int shown = 0;
    for (const SlotStore* store : {&block.GetInputs(), &block.GetOutputs()}) {
        for (int slot = 0; slot < store->GetSize(); ++slot, ++shown) {
            if (!(*store)[slot].IsEmpty()) hands.TakeFrom(WindowSlot(shown));
        }
    }
}

void Homestead::StokeGenerator() {
    // The charge is read from the block above the generator, where the battery stands.
    if (Sandbox::BlockAt<IElectrical>(kGenerator.Above()).CurrentEnergy() > 2000) return;
    Get("Oak Planks", 4);
    Feed(kGenerator, "Oak Planks");
}

void Homestead::BreakLeavesInReach(int layer) {
    for (const char* leaf : {"Infested Oak Leaf", "Oak Leaf"}) {
        for (Site site : FindOnLayer(leaf, layer)) {
            // Height is judged at the trunk's column from where the player stands, so callers
            // first bring the player near the tree. Break does the walking sideways.
            if (!Hands::IsInReach({kTree.cell.x, site.cell.y}) || std::abs(site.cell.x) > kCrownReach)
                continue;
            if (Count("Wooden Crook") > 0) hands.Select("Wooden Crook");
            hands.Break(site);
        }
    }
}

void Homestead::FellTree(bool withLeaves, bool withWorms) {
    // Getting worms or a crook may fell another tree on this same spot, so both come before the
    // sapling is planted.
    if (withWorms) Get("Silk Worm");
    if (withLeaves || withWorms) Get("Wooden Crook");
    // The axe is optional. Without one the logs are broken with whatever is in hand.
    Withdraw("Stone Axe");
    Build("Oak Sapling", kTree);
    hands.WalkTo(kTree.cell.x);
    for (int tap = 0; Sandbox::NameAt(kTree) == "Oak Sapling"; ++tap) {
        if (tap > kMostTapsToGrow) throw std::runtime_error("the sapling does not grow");
        hands.Tap(kTree);
    }

    const auto leaves = [] { return FindOnLayer("Oak Leaf", kTree.layer); };
    if (withWorms) {
        Use("Silk Worm", leaves().front());
        // Leaves that no longer bear the name Oak Leaf drop out of the count, so this waits until
        // at most 7 plain ones are left.
        hands.WaitFor("silk", [&] { return leaves().size() < 8; });
    }
    // Leaves are gathered while the trunk still stands. Once the logs are gone, the rest vanish by
    // themselves and are only waited for.
    if (withLeaves || withWorms) BreakLeavesInReach(kTree.layer);
    hands.WalkTo(kTree.cell.x);
    for (Site log : FindOnLayer("Oak Log", kTree.layer)) {
        if (Count("Stone Axe") > 0) hands.Select("Stone Axe");
        hands.Break(log);
    }
    hands.WaitFor("the leaves to fall",
                  [&] { return leaves().empty() && FindOnLayer("Infested Oak Leaf", kTree.layer).empty(); });
    hands.Pause(1);
    // Crosses the width of the crown, from -3 to 4, where things have dropped.
    for (int x : {1 - kCrownReach, kCrownReach}) hands.WalkTo(x);
}

void Homestead::Compost() {
    Get("Oak Leaf", 5);
    hands.WalkTo(kBarrel.cell.x);
    while (GetBarrel().compostAmount < 100) {
        // Water may have gathered since the last round. Breaking the barrel and placing it again
        // gets rid of it, and GetBarrel then looks up the record anew.
        if (GetBarrel().waterAmount > 0) {
            hands.Break(kBarrel);
            Build("Barrel", kBarrel);
        }
        Use("Oak Leaf", kBarrel);
    }
    hands.WaitFor("compost", [] { return GetBarrel().finishedComposting; });
    hands.WalkTo(kBarrel.cell.x);
    hands.Tap(kBarrel);
}

void Homestead::Sift(const std::string& material, const std::string& wanted, int amount) {
    const int goal = Count(wanted) + amount;
    // Asks for three pieces of material for each one wanted, up to a batch: 2 wanted means 6, and
    // 10 wanted means 24. Dirt has to be composted from leaves, so one at a time is enough.
    Get(material, material == "Dirt" ? 1 : std::min(3 * amount, kLargestBatch));
    hands.WalkTo(kSieve.cell.x);
    while (Count(material) > 0 && Count(wanted) < goal) {
        hands.Select(material);
        for (int tap = 0; tap < kSieveTaps; ++tap) hands.Tap(kSieve);
    }
}

void Homestead::Hammer(const std::string& material, int amount) {
    Get(material, amount);
    for (int i = 0; i < amount; ++i) {
        Build(material, kAnvil);
        // The tool is taken up after Build, which has put the material into the hand.
        Wield("Hammer");
        hands.WalkTo(kAnvil.cell.x);
        hands.Break(kAnvil);
    }
}

void Homestead::MineEndlessStone(const std::string& tool, int amount) {
    const char* yield = tool == "Hammer" ? "Gravel" : "Stone";
    for (int i = 0; i < amount; ++i) {
        Wield(tool);
        hands.WalkTo(kEndlessStone.cell.x);
        // Watches the carried count, not the block, since new stone takes the old one's place
        // under the same name and Break might not notice the change.
        hands.HoldUntil(kEndlessStone, [yield, before = Count(yield)] { return Count(yield) > before; });
    }
}

void Homestead::CatchRain() {
    hands.WalkTo(kBarrel.cell.x);
    while (GetBarrel().waterAmount < 60) {
        if (!WeatherManager::instance->IsRaining()) {
            // Fetching a rain caller may lead far away, hence the walk back to the barrel at the
            // end.
            Get("Rain Caller");
            hands.Consume("Rain Caller");
        }
        hands.Pause(2);
    }
    hands.WalkTo(kBarrel.cell.x);
}

void Homestead::MeltStone(const std::string& bucket) {
    Get(bucket);
    Get("Stone", 4);
    for (int stone = 0; stone < 4; ++stone) Use("Stone", kCrucible);
    const SavableCrucible& pot = Sandbox::RecordAt(ActiveSave().savableBlocks.crucibleDictionary, kCrucible);
    hands.WaitFor("lava", [&] { return pot.liquidAmount >= 1000; });
    Use(bucket, kCrucible);
}

void Homestead::Craft(const RecipeBase& recipe, int amount) {
    // Rounds up: 10 pieces from a recipe that makes 4 take (10 + 3) / 4 = 3 rounds and give 12.
    const int times = (amount + recipe.finalItem.amount - 1) / recipe.finalItem.amount;
    const auto isLacking = [times](const ItemAndAmount& line) {
        return Count(line.item->itemName) < line.amount * times;
    };
    // Getting one ingredient may use up another.
    while (std::ranges::any_of(recipe.recipeItems, isLacking)) {
        for (const ItemAndAmount& line : recipe.recipeItems) Get(line.item->itemName, line.amount * times);
    }
    if (recipe.requiresWorkbench) {
        hands.OpenWindow(kBench);
    } else {
        // OpenBag accepts any open screen, so a machine's window has to be closed first.
        hands.CloseScreen();
        hands.OpenBag();
    }
    hands.Craft(recipe, times);
}

// Returns false only if the machine has no recipe for the item. True means that it has run, not
// that the whole amount was made.
bool Homestead::Process(Site machine, const std::string& itemName, int amount) {
    const auto& recipes = Sandbox::BlockAt<BaseMachine>(machine).GetMachineBase().recipes;
    const auto recipe = std::ranges::find(recipes, &Sandbox::Item(itemName),
                                          [](const MachineRecipeBase& r) { return r.finalItem.item; });
    if (recipe == recipes.end()) return false;

    const std::string& input = recipe->recipeItems.front().item->itemName;
    const int jobs = (amount + recipe->finalItem.amount - 1) / recipe->finalItem.amount;
    // Getting the input may run the machines and spend charge or fuel, so it comes before stoking.
    // Making planks may then use up the input, so it is asked for again below.
    Get(input, jobs);
    if (machine == kCrusher) StokeGenerator();
    const std::string fuel = machine == kFurnace ? GetFuel() : "";
    Get(input, jobs);
    Feed(machine, input);
    if (!fuel.empty()) hands.PutInto(fuel, WindowSlot(1));

    const Cycle& cycle = Sandbox::BlockAt<BaseMachine>(machine).GetCycle();
    const auto made = [&] {
        return Sandbox::CountIn(Sandbox::BlockAt<IIntemOutput>(machine).GetItems(), itemName);
    };
    // The machine also stops when input or fuel runs out. The wait after the last drag gives the
    // cycle 1.5 seconds to start; otherwise this would end at once.
    hands.WaitFor(itemName, [&] { return made() >= amount || !cycle.IsRunning(); });
    EmptyOut(machine);
    return true;
}

void Homestead::Wield(const std::string& kind) {
    for (const char* material : {"Iron ", "Stone ", "Wooden "}) {
        const std::string tool = material + kind;
        if (Count(tool) == 0 && !Withdraw(tool)) continue;
        // This way goes round Get, so the stamp is set here to keep the tool from being stowed.
        lastWanted[tool] = ++wishes;
        return hands.Select(tool);
    }
    const std::string tool = (Count("Iron Ingot") >= 3 ? "Iron " : "Wooden ") + kind;
    Get(tool);
    hands.Select(tool);
}

std::string Homestead::GetFuel() {
    if (Count("Coal") > 0 || Withdraw("Coal")) return "Coal";
    Get("Oak Planks", 4);
    return "Oak Planks";
}

// Takes the first matching stack whole, whatever its size. Chest sites where nothing stands yet
// are passed over.
bool Homestead::Withdraw(const std::string& itemName) {
    for (Site site : kChests) {
        const auto* chest = GetWorld().FindBehaviour<IIntemOutput>(site);
        if (!chest) continue;
        const std::span<const ItemAndAmount> slots = chest->GetItems();
        const auto found = std::ranges::find(slots, &Sandbox::Item(itemName), &ItemAndAmount::item);
        if (found == slots.end()) continue;
        hands.OpenWindow(site);
        hands.TakeFrom(WindowSlot(found - slots.begin()));
        return true;
    }
    return false;
}

// Stows what has not been wanted for longest.
void Homestead::MakeRoom() {
    const auto countFree = [] { return std::ranges::count_if(Hands::GetPack(), &ItemAndAmount::IsEmpty); };
    // Starts with fewer than 7 slots free and stows until 14 are, so that it does not have to run
    // at every wish.
    if (countFree() >= kSpareSlots) return;
    for (Site site : kChests) {
        const auto* chest = GetWorld().FindBehaviour<IIntemOutput>(site);
        for (bool opened = false; chest && countFree() < 2 * kSpareSlots; opened = true) {
            const std::span<const ItemAndAmount> slots = chest->GetItems();
            const std::vector<ItemAndAmount> pack = Hands::GetPack();
            const ItemBase* stale =
                std::ranges::min(pack, {}, [this](const ItemAndAmount& stack) {
                    // Things never asked for rank 0 and go first. Empty slots rank above every
                    // stamp, so they are not picked while anything is carried.
                    return stack.IsEmpty() ? wishes + 1 : lastWanted[stack.item->itemName];
                }).item;
            auto slot = std::ranges::find_if(slots, [stale](const ItemAndAmount& stack) {
                // Joins only a stack below half its limit: at a limit of 64, one of 31 will do and
                // one of 32 will not. Otherwise an empty slot is taken, and a full chest gives way
                // to the next.
                return stack.item == stale && stack.amount < stale->stackLimit / 2;
            });
            if (slot == slots.end()) slot = std::ranges::find_if(slots, &ItemAndAmount::IsEmpty);
            if (slot == slots.end()) break;
            if (!opened) hands.OpenWindow(site);
            hands.PutInto(stale->itemName, WindowSlot(slot - slots.begin()));
        }
    }
}

}  // namespace brindlecot
