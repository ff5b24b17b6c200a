#include "ui/hud/CreativeTooltip.h"

#include "core/CanvasOrder.h"
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "core/StoredSettings.h"
#include "engine/widgets/Widgets.h"
#include "save/GameManager.h"
#include "save/WorldFiles.h"
#include "ui/WorldBoard.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr Site kWorkbenchSite{{2, 2}};
/// The middle of the hint's lower edge, from the workbench, in cells: over the head of a player beside it.
constexpr Vec2 kAnchor{2.2f, 2.4f};
constexpr float kPadding = 16;

bool HasLegacySave() {
    return WorldFiles::IsTaken(std::string(WorldFiles::kLegacyCreativeWorld));
}

void Store(int value) {
    StoredSettings::kHasRemovedToolTip.Set(value);
    StoredSettings::Save();
}

}  // namespace

void CreativeTooltip::OnCreate() {
    auto& canvas = GetObject().AddComponent<Canvas>(CanvasOrder::kWorldNotes);
    creativeCanvas =
        &canvas.Add<WorldBoard>(kWorkbenchSite.cell.Centre() + kAnchor, Vec2{340, 150}, Align::Bottom);
    creativeCanvas->Add<Label>(Place::Fill(kPadding), Tr("creative.tooltip"), Theme::kText.Sized(18))
        .SetId("hud.creative_tooltip");
    creativeCanvas->SetVisible(false);
    // Other worlds have no workbench of their own at its cell, and must not put the hint away for good.
    EventManager::StartListening(Events::kLevelLoaded, *this, [this] {
        if (!GameManager::instance->IsCreative()) return;
        ShowUnlessRemoved();
        WatchWorkbench();
    });
}

void CreativeTooltip::ShowUnlessRemoved() {
    if (HasLegacySave() && StoredSettings::kHasRemovedToolTip.Get() == StoredSettings::kToolTipRemoved)
        return;
    creativeCanvas->SetVisible(true);
    Store(0);
}

// A creative world whose workbench is gone has nothing left to remove the hint by, so it loses the hint at
// once, also when no legacy save makes every other creative world show it again.
void CreativeTooltip::WatchWorkbench() {
    const Tile* tile = GetWorld().GetTile(kWorkbenchSite);
    if (!(tile && tile->block->itemID == ItemIds::kWorkbench)) return Remove();
    EventManager::StartListening(kWorkbenchSite.Event(CellEvent::Removed), *this, [this] { Remove(); });
}

void CreativeTooltip::Remove() {
    Store(StoredSettings::kToolTipRemoved);
    GetObject().Destroy();
}

}  // namespace brindlecot
