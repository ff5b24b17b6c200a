#pragma once

#include "engine/scene/Component.h"
#include "ui/SceneHandover.h"

namespace brindlecot {

class PrivacyManager;
class TitleScreen;

/// The launch screen: the first time it offers the device's language and English and has consent asked for;
/// from then on it goes straight to the main menu.
class PrivacyMenuUI final : public Component {
public:
    PrivacyMenuUI(PrivacyManager& privacyManager, SceneHandover handover)
        : m_privacyManager(privacyManager), handover(handover) {}

    /// May be pressed again when the consent dialog never came.
    void PlayPressed();
    void PlayPressedEnglish();

private:
    void OnCreate() override { Request(Call::FirstFrame); }
    void OnFirstFrame() override;
    void AddPlayButtons(TitleScreen& screen);

    PrivacyManager& m_privacyManager;
    SceneHandover handover;
    bool isLoading = false;
    bool consentAnswered = false;
};

}  // namespace brindlecot
