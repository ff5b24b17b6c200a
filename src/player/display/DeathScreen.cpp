#include "player/display/DeathScreen.h"

#include "core/CanvasOrder.h"
#include "core/EventManager.h"
#include "core/StoredSettings.h"
#include "engine/widgets/Widgets.h"
#include "player/Player.h"
#include "player/display/RespawnGrid.h"

namespace brindlecot {
namespace {

constexpr Vec2 kWindowSize{860, kFit};

/// The window keeps to the top, so that the fallen player shows below it.
constexpr Vec2 kWindowOffset{0, 40};

const char* DescribePrice(const RespawnGrid& grid) {
    if (!grid.KeepsAny()) return "death.nothingLost";
    if (StoredSettings::kDropAllItems.IsOn()) return "death.allLost";
    return grid.GetItemToRemove() ? "death.stackLost" : "death.nothingLost";
}

}  // namespace

void DeathScreen::OnCreate() {
    dialog = &GetObject()
                  .AddComponent<Canvas>(CanvasOrder::kDeathScreen)
                  .Add<Dialog>("death", Tr("You died"), kWindowSize);
    dialog->GetFrame().SetPlace(Place::At(Align::Top, kWindowOffset, kWindowSize));
    dialog->SetClosable(false);
    dialog->SetVisible(false);

    auto& rows = dialog->GetBody().Add<Column>(16.0f);
    price = &rows.Add<Label>(Place::Height(kFit));
    price->SetId("death.price");
    grid = &rows.Add<RespawnGrid>(Place::Height(kFit));
    rows.Add<Button>(
        Place::Size(300, 72), "death.respawn", Tr("Respawn"), [this] { player.RespawnDelay(); },
        ButtonStyle::Primary);

    EventManager::StartListening(Events::kPlayerDead, *this, [this] { PlayerDied(); });
    player.OnPlayerRespawn.Listen(*this, [this](Player& /*sender*/) { dialog->Hide(); });
}

void DeathScreen::PlayerDied() {
    grid->PlayerDied();
    // The grid holds the stacks kept when one is lost. When all are lost it would show all but one of them,
    // as if those were kept.
    grid->SetVisible(!StoredSettings::kDropAllItems.IsOn() && grid->KeepsAny());
    price->SetText(Tr(DescribePrice(*grid)));
    dialog->Show();
}

}  // namespace brindlecot
