#pragma once

#include "engine/scene/Component.h"
#include "ui/SceneHandover.h"

namespace brindlecot {

class Label;
class ProgressBar;

/// Loads a world beside the menu, covers both until the world's fluids have settled and its saved blocks have
/// their behaviours, and then unloads the menu, itself included.
class LoadingScreen final : public Component {
public:
    LoadingScreen(int sceneIndex, SceneHandover handover) : sceneIndex(sceneIndex), handover(handover) {}

    /// In percent, to a tenth; a tie goes to the even one.
    static double ToPercent(float progress);

private:
    void OnCreate() override;
    LoadStep Step(const SceneLoad& load);
    void ShowProgress(float progress, bool settling);

    int sceneIndex;
    SceneHandover handover;
    Label* loadingText = nullptr;
    ProgressBar* slider = nullptr;
};

}  // namespace brindlecot
