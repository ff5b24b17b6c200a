#include "ui/WorldBoard.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/WidgetSystem.h"
#include "world/WorldManager.h"

namespace brindlecot {

WorldBoard::WorldBoard(Vec2 point, Vec2 size, Align hold) : Picture("ui_panel"), point(point), hold(hold) {
    SetSize(size);
}

void WorldBoard::Update(float seconds) {
    Picture::Update(seconds);
    // The bag's screen leaves gaps onto the world, where the note's words would run among the screen's own.
    const IPlayerItems* items = GetWorld().links.playerItems.Get();
    SetAlpha(items && items->IsInventoryOpen() ? 0 : 1);
    const Camera* camera = Camera::GetMain();
    if (!camera) return;
    const Vec2 held = GetEngine().GetWidgets().ToUnits(camera->WorldToScreen(point));
    CentreOn(held + (Vec2{0.5f, 0.5f} - ToFractions(hold)) * GetRect().Size());
}

}  // namespace brindlecot
