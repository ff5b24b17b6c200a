#include "world/WorldStart.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "engine/platform/Log.h"
#include "save/GameManager.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

/// Cells `left` to `right` of one row, and of the rows above it to that height.
struct StarterRow {
    std::string_view block;
    int y;
    int left = 0;
    int right = 0;
    int height = 1;
    int layer = kMainLayer;
};

constexpr StarterRow kTestWorld[] = {{ItemNames::kDirt, 0, -10, 9}, {ItemNames::kDirt, 1, -10, 9}};

constexpr StarterRow kSurvivalWorld[] = {
    {ItemNames::kOakPlanks, 0},
    {ItemNames::kDirt, 1},
    {ItemNames::kSaplingLog, FirstTree::kFoot.y, FirstTree::kFoot.x, FirstTree::kFoot.x},
    {ItemNames::kOakLog, FirstTree::kFoot.y + 1, FirstTree::kFoot.x, FirstTree::kFoot.x,
     FirstTree::kTrunkHeight - 1},
    {ItemNames::kOakLeaf, 7},
    {ItemNames::kOakLeaf, 6, -1, 1},
    {ItemNames::kOakLeaf, 5, -2, -1},
    {ItemNames::kOakLeaf, 5, 1, 2},
    {ItemNames::kOakLeaf, 4, -3, -1},
    {ItemNames::kOakLeaf, 4, 1, 3}};

constexpr StarterRow kCreativeWorld[] = {
    {ItemNames::kDirt, 0, -10, 9}, {ItemNames::kGrass, 1, -10, 9}, {ItemNames::kWorkbench, 2, 2, 2}};

/// From left to right: a step, a wall of logs, a wall to climb, a workshop and a hedge. Deep stone under it
/// and high walls at its ends make leaving the course a long dig or climb, so that nobody falls out of it by
/// chance.
namespace Course = TutorialCourse;
constexpr StarterRow kTutorialWorld[] = {
    {ItemNames::kStone, -6, Course::kLeftEnd, Course::kRightEnd, 5},
    {ItemNames::kDirt, -1, Course::kLeftEnd, Course::kRightEnd, 2},
    {ItemNames::kGrass, Course::kLowGround, Course::kLeftEnd, Course::kRise - 1},
    {ItemNames::kStone, Course::kLowGround + 1, Course::kLeftEnd, Course::kLeftEnd, 6},
    {ItemNames::kStone, Course::kStep.y, Course::kStep.x, Course::kStep.x + 1},
    {ItemNames::kOakLog, Course::kLogWall.y, Course::kLogWall.x, Course::kLogWall.x + 1, 3},
    {ItemNames::kStone, Course::kLowGround, Course::kRise, Course::kRightEnd,
     Course::kHighGround - Course::kLowGround},
    {ItemNames::kGrass, Course::kHighGround, Course::kRise, Course::kRightEnd},
    {ItemNames::kWorkbench, Course::kWorkbench.y, Course::kWorkbench.x, Course::kWorkbench.x},
    {"Oak Chest", Course::kChest.y, Course::kChest.x, Course::kChest.x},
    {"Hedge", Course::kHedge.y, Course::kHedge.x, Course::kHedge.x + Course::kHedgeWidth - 1, 2,
     kMainLayer + 1},
    {ItemNames::kStone, Course::kHighGround + 1, Course::kRightEnd, Course::kRightEnd, 6}};

constexpr int kSceneryLayer = kMainLayer + 1;

/// Fences and flowers along the way, a crown for the logs, and a cottage behind the workshop, low enough
/// that the workshop's sign hangs above its roof and still below the HUD's top row.
constexpr StarterRow kTutorialScenery[] = {{"Picket Fence", 2, -6, -3, 1, kSceneryLayer},
                                           {"Flower Pot", 2, 3, 3, 1, kSceneryLayer},
                                           {"Picket Fence", 2, 12, 15, 1, kSceneryLayer},
                                           {ItemNames::kOakLeaf, 5, 18, 21, 2},
                                           {ItemNames::kOakLeaf, 7, 19, 20},
                                           {"Flower Pot", 2, 27, 27, 1, kSceneryLayer},
                                           {"Picket Fence", 2, 28, 31, 1, kSceneryLayer},
                                           {"Timber Frame", 5, 40, 47, 2, kSceneryLayer},
                                           {"Plaster", 5, 41, 46, 2, kSceneryLayer},
                                           {"Amber Glass", 6, 43, 44, 1, kSceneryLayer},
                                           {"Roof Tiles", 7, 39, 48, 1, kSceneryLayer},
                                           {"Flower Pot", 5, 57, 57, 1, kSceneryLayer},
                                           {"Picket Fence", 5, 62, 65, 1, kSceneryLayer}};

void LayOut(std::span<const StarterRow> rows, SavableBlocks& blocks) {
    for (const StarterRow& row : rows) {
        for (int y = row.y; y < row.y + row.height; ++y) {
            for (int x = row.left; x <= row.right; ++x)
                blocks.baseBlockDictionary[row.layer].Set({x, y}, std::string(row.block));
        }
    }
}

void FillTutorialChest(SavableBlocks& blocks) {
    constexpr int kApples = 3;
    blocks.containerDictionary[kMainLayer].FindOrAdd(TutorialCourse::kChest, 1u).items.front() = {
        ItemIds::kApple, kApples, 0};
}

std::span<const StarterRow> StarterLayout(int sceneIndex) {
    switch (sceneIndex) {
        case Scenes::kSurvival: return kSurvivalWorld;
        case Scenes::kCreative: return kCreativeWorld;
        case Scenes::kTutorial: return kTutorialWorld;
        default: return {};
    }
}

/// Older worlds know two blocks by other names, and keep those names when they are saved again.
const BlockBase* FindSavedBlock(std::string_view name) {
    if (name == "Cobble Stone") name = ItemNames::kStone;
    if (name == "Basic Solid Panel") name = ItemNames::kBasicSolarPanel;
    return GetData().GetBlockByName(name);
}

// Every tile stands before any is set up, so that a crop finds its soil whatever their order in the file.
void SpawnBasicBlocksFromFile(WorldManager& world) {
    std::vector<Site> spawned;
    for (int layer = kFrontLayer; layer <= kBackLayer; ++layer) {
        for (const auto& [cell, name] : world.GetSave().savableBlocks.baseBlockDictionary[layer]) {
            if (const BlockBase* block = FindSavedBlock(name)) {
                world.SpawnTileNonSaving(spawned.emplace_back(cell, layer), *block);
            } else {
                Log::Warning("Unknown block \"{}\" at ({}, {}) on layer {} is not shown", name, cell.x,
                             cell.y, layer);
            }
        }
    }
    for (Site site : spawned) world.InitialiseComplexBlocks(site, true);
}

}  // namespace

void WorldStart::OnCreate() {
    GameManager::instance->SetWorld(*this);
}

void WorldStart::Init(int sceneIndex) {
    if (!GetWorld().GetSave().WasSaved()) CreateStarterBlocks(sceneIndex);
    SpawnBasicBlocksFromFile(GetWorld());
    if (spawnTreesFromFile) spawnTreesFromFile();
    canSave = true;
    EventManager::TriggerEvent(Events::kLevelLoaded);
}

void WorldStart::CreateStarterBlocks(int sceneIndex) const {
    SavableBlocks& blocks = GetWorld().GetSave().savableBlocks;
    LayOut(testWorld ? kTestWorld : StarterLayout(sceneIndex), blocks);
    if (sceneIndex != Scenes::kTutorial) return;
    LayOut(kTutorialScenery, blocks);
    FillTutorialChest(blocks);
}

}  // namespace brindlecot
