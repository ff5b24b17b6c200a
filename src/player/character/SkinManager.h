#pragma once

#include "core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace brindlecot {

class Canvas;
class CharacterRig;
class SkinWindow;
struct SkinBase;
struct Sprite;

/// Dresses the player in the stored skin, or in one drawn at random, and runs the window that changes it.
class SkinManager final : public Component, public Singleton<SkinManager> {
public:
    explicit SkinManager(CharacterRig& rig) : Singleton(this), rig(rig) {}

    const SkinBase& GetCurrentSkin() const { return *currentCharSkin; }

    /// The worn skin's head, for the character tab, and its whole figure.
    const Sprite* GetIcon() const;
    const Sprite* GetPreview() const;

    /// Opens the window, unless it is open.
    void SetupSkinChangeWindow();
    void CloseSkinChangeWindow();
    bool IsSkinChangeWindowActive() const { return static_cast<bool>(skinChangeWindow); }

    /// The pick outlasts the window, until it is worn.
    void SelectSkin(const SkinBase& skinToSelect);
    void ConfirmAndWearSkin();

    /// Raised each time a skin is put on, for what shows the worn skin's head.
    Signal<> onSkinWorn;

private:
    void OnCreate() override;
    void LoadCharSkin();
    void SwapSkin();

    CharacterRig& rig;
    Canvas* canvas = nullptr;
    Handle<SkinWindow> skinChangeWindow;
    const SkinBase* selectedSkin = nullptr;
    const SkinBase* currentCharSkin = nullptr;
};

}  // namespace brindlecot
