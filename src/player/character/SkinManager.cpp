/*
 * Tracks two skins by pointer into the game's data: the one worn and the one only picked. Picking
 * updates the open window, and confirming turns the pick into the worn skin, which SwapSkin puts
 * on the rig, announces and stores. The getters need OnCreate to have run, since it chooses the
 * first worn skin.
 */
#include "player/character/SkinManager.h"

#include "core/CanvasOrder.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Stats.h"
#include "core/StoredSettings.h"
#include "engine/graphics/Atlas.h"
#include "engine/widgets/Canvas.h"
#include "environment/LightController.h"
#include "player/character/CharacterRig.h"
#include "player/character/SkinWindow.h"

namespace brindlecot {

const Sprite* SkinManager::GetIcon() const {
    return Atlas::Get(currentCharSkin->spritePrefix + "_icon");
}

const Sprite* SkinManager::GetPreview() const {
    return SkinDisplayer::PreviewOf(*currentCharSkin);
}

void SkinManager::OnCreate() {
    canvas = &GetObject().AddComponent<Canvas>(CanvasOrder::kWindow);
    LoadCharSkin();
}

void SkinManager::LoadCharSkin() {
    const std::span<const SkinBase> availableSkins = GetData().GetSkins();
    const auto stored =
        std::ranges::find(availableSkins, StoredSettings::kPlayerSkin.Get(), &SkinBase::productName);
    const int count = static_cast<int>(availableSkins.size());
    // A stored name that matches no skin leads to a random draw, which needs at least one skin.
    // SwapSkin then stores the result, so the next start finds it.
    currentCharSkin =
        stored != availableSkins.end() ? &*stored : &availableSkins[GetEngine().GetRandom().Range(0, count)];
    SwapSkin();
}

void SkinManager::SwapSkin() {
    rig.Wear(*currentCharSkin);
    // Raised after the rig is dressed and with currentCharSkin already set, so listeners that ask
    // for the icon get the new one.
    onSkinWorn.Raise();
    StoredSettings::kPlayerSkin.Set(currentCharSkin->productName);
    StoredSettings::Save();
    CloseSkinChangeWindow();
}

void SkinManager::SetupSkinChangeWindow() {
    // This check and the one in CloseSkinChangeWindow keep the calls that hold and release the
    // player's light in pairs.
    if (skinChangeWindow) return;
    skinChangeWindow = canvas->Add<SkinWindow>(*this);
    skinChangeWindow->UpdateSkinDisplay(selectedSkin);
    LightController::instance->HoldPlayerLight(true);
}

void SkinManager::CloseSkinChangeWindow() {
    if (!skinChangeWindow) return;
    skinChangeWindow->Remove();
    LightController::instance->HoldPlayerLight(false);
}

void SkinManager::SelectSkin(const SkinBase& skinToSelect) {
    selectedSkin = &skinToSelect;
    if (!skinChangeWindow) return;
    skinChangeWindow->Highlight(skinToSelect);
    skinChangeWindow->UpdateSkinDisplay(selectedSkin);
}

void SkinManager::ConfirmAndWearSkin() {
    if (!selectedSkin) return;
    // Clears the pick while wearing it, so a second confirmation does nothing and a window opened
    // later starts without one.
    currentCharSkin = std::exchange(selectedSkin, nullptr);
    Track(Stats::kSkinChanged);
    SwapSkin();
}

}  // namespace brindlecot
