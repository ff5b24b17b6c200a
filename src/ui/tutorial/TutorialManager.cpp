#include "ui/tutorial/TutorialManager.h"

#include <cmath>

#include "core/CanvasOrder.h"
#include "core/EventManager.h"
#include "core/Layers.h"
#include "core/Stats.h"
#include "core/StoredSettings.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widgets.h"
#include "environment/WeatherManager.h"
#include "inventory/InventoryScreen.h"
#include "inventory/crafting/RecipeManager.h"
#include "save/GameManager.h"
#include "ui/WorldBoard.h"
#include "ui/hud/UIManager.h"
#include "ui/tutorial/TutorialTrigger.h"
#include "world/WorldStart.h"

namespace brindlecot {

namespace {

struct Lesson {
    std::string_view key;
    std::string_view sprite;
    Vec2 position;
};

namespace Course = TutorialCourse;

/// Each sign hangs above what it explains, or on the way to it, in the sky between the blocks: a board is
/// some seven cells wide, so the first three stand close together between the high wall and the crown of
/// the logs, and the one for the workshop above the cottage's roof.
constexpr Lesson kLessons[] = {
    {"tutorial.walk", "icon_arrow_right", {Course::kLeftEnd + 4.6f, Course::kLowGround + 4.5f}},
    {"tutorial.jump", "icon_arrow_up", {Course::kStep.x - 2.6f, Course::kStep.y + 4}},
    {"tutorial.break", "oak_log", {Course::kLogWall.x - 5.5f, Course::kLowGround + 4.5f}},
    {"tutorial.craft", "icon_bag", {Course::kLogWall.x + 6.4f, Course::kLowGround + 4.5f}},
    {"tutorial.build", "oak_planks", {Course::kRise - 2.6f, Course::kLowGround + 5.5f}},
    {"tutorial.use", "workbench", {Course::kWorkbench.x + 1, Course::kWorkbench.y + 4.4f}},
    {"tutorial.layers",
     "icon_layers",
     {Course::kHedge.x + (Course::kHedgeWidth - 1) / 2.0f + 0.4f, Course::kHighGround + 4.5f}},
    {"tutorial.end", "icon_book", {Course::kRightEnd - 5, Course::kHighGround + 5.6f}}};
constexpr std::size_t kLessonsShownAtOnce = 3;
constexpr Vec2 kZoneSize{10, 40};
constexpr Place kBelowButton = Place::At(Align::Bottom, {0, 70}, {64, 64});
constexpr Place kBelowSign = Place::At(Align::Bottom, {0, 72}, {280, Theme::kTouchSize});

/// A picture and words on a board that hangs at a point of the world.
class Sign final : public WorldBoard {
public:
    explicit Sign(const Lesson& lesson) : WorldBoard(lesson.position, {388, 150}) {
        Add<Picture>(Place::At(Align::Left, {16, 0}, {48, 48}), lesson.sprite);
        Add<Label>(Place::Fill(76, 10, 14, 12), Tr(lesson.key), Theme::kText.Sized(19).Left())
            .SetId(std::string(lesson.key));
    }
};

/// Nudges toward whatever lies above it.
class GuideArrow final : public Widget {
public:
    GuideArrow() : Widget("hud.guide_arrow") {}

private:
    void Update(float seconds) override {
        constexpr float kBeat = 6;
        constexpr float kReach = 8;
        age += seconds;
        picture.SetOffset({0, kReach * std::sin(kBeat * age)});
    }

    Picture& picture = Add<Picture>(Place::Size(56, 56), "icon_pointer");
    float age = 0;
};

/// However long the lessons take, neither night nor rain gets in their way.
void KeepTheDayFine() {
    WeatherManager::instance->tuning.daySpeedMultiplier = 0;
    WeatherManager::instance->tuning.chanceOfRain = -1;
}

/// The crafting lesson asks for planks, so the bag opens on their tab.
void TurnToThePlanks() {
    InventoryScreen::instance->GetRecipes().ChangeRecipeCatagory(RecipeCatagory::BLOCKS);
}

}  // namespace

void TutorialManager::OnCreate() {
    if (GetObject().GetScene().GetIndex() == Scenes::kTutorial) {
        KeepTheDayFine();
        EventManager::StartListening(Events::kLevelLoaded, *this, TurnToThePlanks);
        return AddSigns();
    }

    if (!ActiveSave().WasSaved()) StoredSettings::kGuidePressed.SetOn(false);
    const UIManager& hud = *UIManager::instance;
    guideArrow = &hud.GetGuideButton().Add<GuideArrow>(kBelowButton);
    guideArrow->SetVisible(!StoredSettings::kGuidePressed.IsOn());

    if (ActiveSave().tutorialSave.treeChopped >= FirstTree::kTrunkHeight) return;
    EventManager::StartListeningWithParam(Events::kTileRemoved, *this,
                                          [this](Cell cell, int /*layer*/) { CheckBlockBroken(cell); });
}

void TutorialManager::AddSigns() {
    UIManager::instance->EnableLayerUI();
    auto& canvas = GetObject().AddComponent<Canvas>(CanvasOrder::kWorldNotes);
    for (const Lesson& lesson : kLessons) {
        const std::size_t number = tutorialTexts.size();
        tutorialTexts.push_back(&canvas.Add<Sign>(lesson));
        if (number < kLessonsShownAtOnce) continue;

        tutorialTexts.back()->SetVisible(false);
        SceneObject& zone = GetObject().CreateChild("Zone", lesson.position);
        zone.SetLayer(kMainLayer);
        zone.AddComponent<TutorialTrigger>(number);
        zone.AddComponent<Collider>(Shape::Box(kZoneSize), Collider::Kind::Trigger);
    }
    tutorialTexts.back()
        ->Add<Button>(kBelowSign, "tutorial.exit", Tr("Main menu"), UIManager::MainMenu, ButtonStyle::Primary)
        .SetIcon("icon_home");
}

void TutorialManager::EnableTutorialText(std::size_t textElement) {
    tutorialTexts.at(textElement)->Show();
}

void TutorialManager::SetButtonPressed() {
    StoredSettings::kGuidePressed.SetOn(true);
    if (guideArrow) guideArrow->SetVisible(false);
}

void TutorialManager::CheckBlockBroken(Cell cell) {
    int& treeChopped = ActiveSave().tutorialSave.treeChopped;
    if (treeChopped >= FirstTree::kTrunkHeight || !FirstTree::IsTrunk(cell)) return;
    if (++treeChopped == FirstTree::kTrunkHeight) Track(Stats::kChopTree);
}

}  // namespace brindlecot
