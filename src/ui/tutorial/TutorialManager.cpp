#include "ui/tutorial/TutorialManager.h"

#include <cmath>

#include "core/CanvasOrder.h"
#include "core/EventManager.h"
#include "core/StoredSettings.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/Widgets.h"
#include "save/GameManager.h"
#include "ui/hud/UIManager.h"
#include "ui/tutorial/TutorialTrigger.h"

namespace brindlecot {

namespace {

/// The trunk of a survival world's first tree.
constexpr std::array<Cell, 4> kLogVecs{{{0, 2}, {0, 3}, {0, 4}, {0, 5}}};
constexpr int kLogCount = kLogVecs.size();

struct Lesson {
    std::string_view key;
    Vec2 position;
};

/// Along the course that WorldStart lays out.
constexpr Lesson kLessons[] = {{"tutorial.walk", {-1, 5.5f}},   {"tutorial.jump", {7, 6}},
                               {"tutorial.break", {15, 6.5f}},  {"tutorial.craft", {25, 5.5f}},
                               {"tutorial.build", {33, 6.5f}},  {"tutorial.use", {43, 8.5f}},
                               {"tutorial.layers", {52, 8.5f}}, {"tutorial.end", {61, 8.5f}}};
constexpr std::size_t kLessonsShownAtOnce = 3;
constexpr Vec2 kZoneSize{10, 40};

/// Words on a board that hangs at a point of the world.
class Sign final : public Picture {
public:
    explicit Sign(const Lesson& lesson) : Picture("ui_panel"), position(lesson.position) {
        SetSize({360, 140});
        Add<Label>(Place::Fill(18, 10, 18, 14), Tr(lesson.key), Theme::kText.Sized(20))
            .SetId(std::string(lesson.key));
    }

private:
    void Update(float /*seconds*/) override {
        if (const Camera* camera = Camera::GetMain())
            CentreOn(GetEngine().GetWidgets().ToUnits(camera->WorldToScreen(position)));
    }

    Vec2 position;
};

/// Nudges toward whatever lies to its left.
class GuideArrow final : public Widget {
public:
    GuideArrow() : Widget("hud.guide_arrow") {}

private:
    void Update(float seconds) override {
        constexpr float kBeat = 6;
        constexpr float kReach = 8;
        age += seconds;
        picture.SetOffset({kReach * std::sin(kBeat * age), 0});
    }

    Picture& picture = Add<Picture>(Place::Size(56, 56), "icon_arrow_left");
    float age = 0;
};

}  // namespace

void TutorialManager::OnCreate() {
    if (GetObject().GetScene().GetIndex() == Scenes::kTutorial) return AddSigns();

    if (!ActiveSave().WasSaved()) StoredSettings::kGuidePressed.SetOn(false);
    const UIManager& hud = *UIManager::instance;
    guideArrow = &hud.GetGuideRow().Add<GuideArrow>(Place::Width(72));
    guideArrow->SetVisible(hud.GetGuideButton().IsVisible() && !StoredSettings::kGuidePressed.IsOn());

    if (ActiveSave().tutorialSave.treeChopped >= kLogCount) return;
    EventManager::StartListeningWithParam(Events::kTileRemoved, *this,
                                          [this](Cell cell, int /*layer*/) { CheckBlockBroken(cell); });
}

void TutorialManager::AddSigns() {
    UIManager::instance->EnableLayerUI();
    auto& canvas = GetObject().AddComponent<Canvas>(CanvasOrder::kWorldOverlay);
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
    if (treeChopped >= kLogCount || std::ranges::count(kLogVecs, cell) == 0) return;
    if (++treeChopped == kLogCount) Track("ChopTree");
}

}  // namespace brindlecot
