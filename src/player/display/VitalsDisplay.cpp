/*
 * Builds the health and hunger rows and the damage rim on a canvas of their own, then leaves them
 * to run by themselves. The rows read the vitals through callbacks, their visibility follows the
 * controller's screen signal, and the rim is driven by an animator that each damaging hit starts.
 */
#include "player/display/VitalsDisplay.h"

#include "core/CanvasOrder.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "player/body/PlayerVitals.h"
#include "player/control/PlayerController.h"
#include "player/display/VitalRow.h"
#include "save/GameManager.h"

namespace brindlecot {
namespace {

constexpr Vec2 kHeartsCorner{20, 16};
// The rows are 34 high, so this one starts 4 below the end of the hearts at 50.
constexpr Vec2 kHungerCorner{20, 54};
constexpr const char* kDamageState = "DamageScreen";

}  // namespace

void VitalsDisplay::OnCreate() {
    Request(Call::FirstFrame);
}

void VitalsDisplay::OnFirstFrame() {
    // Returning here means that a creative world gets no canvas, no animator and no listeners.
    if (GameManager::instance->IsCreative()) return;
    Widget& screen = GetObject().AddComponent<Canvas>(CanvasOrder::kWorldOverlay).GetRoot();
    // The rim goes on the canvas root and not among the rows, so hiding the rows leaves it alone.
    AddDamageOverlay(screen);
    Widget& rows = screen.Add(Place::Fill());
    rows.Add<VitalRow>(Place::At(Align::TopLeft, kHeartsCorner, VitalRow::kSize), "vitals.health",
                       "icon_heart", [this] { return vitals.GetHealth(); });
    rows.Add<VitalRow>(Place::At(Align::TopLeft, kHungerCorner, VitalRow::kSize), "vitals.hunger",
                       "icon_hunger", [this] { return vitals.GetHunger(); });

    // The rows belong to the HUD, which gives way to the inventory screen and the pause menu; the screens'
    // panels would otherwise cut them off at some shapes of screen.
    PlayerController& controller = *PlayerController::instance;
    const auto refresh = [&rows, &controller] { rows.SetVisible(controller.IsOnTheWorld()); };
    controller.onScreenChanged.Listen(*this, refresh);
    // The signal reports only changes, so the starting state has to be applied by hand.
    refresh();
}

void VitalsDisplay::AddDamageOverlay(Widget& screen) {
    auto& rim = screen.Add<Picture>(Place::Fill(), "ui_damage_rim");
    rim.SetStretched(true);
    rim.SetVisible(false);

    auto& damageAnim = GetObject().AddComponent<Animator>();
    // The picture is hidden at zero opacity, so the full-screen rim is shown only while it fades.
    damageAnim.Bind("opacity", [&rim](float opacity) {
        rim.SetAlpha(opacity);
        rim.SetVisible(opacity > 0);
    });
    damageAnim.AddState(kDamageState, AnimationClip{0.5f}.With("opacity", {{0, 1}, {1, 0}}));
    vitals.OnTakenDamage.Listen(*this, [&damageAnim](TakenDamageEventArgs hit) {
        // Events that carry no damage do not flash the rim.
        if (hit.damageTaken > 0) damageAnim.Play(kDamageState, 0);
    });
}

}  // namespace brindlecot
