#pragma once

#include <filesystem>
#include <functional>

#include "engine/scene/SceneManager.h"
#include "engine/widgets/Widgets.h"
#include "services/Services.h"
#include "support/GameTest.h"

namespace brindlecot {

/// A GameTest that begins at the launch scene of a fresh install.
class MenuTest : public GameTest {
protected:
    MenuTest() { Restart(); }

    /// Lets the config be changed before the first start, so that the app starts once.
    explicit MenuTest(const std::function<void(EngineConfig&)>& configure) {
        configure(config);
        Restart();
    }

    /// Starts the app afresh as a new install on a device in that language, with the worlds kept.
    void InstallOnDeviceIn(const char* language) {
        driver.reset();
        std::filesystem::remove_all(config.settingsFolder);
        config.language = language;
        Restart();
    }

    void Tap(const std::string& id) { driver->Tap(id); }
    bool IsShown(std::string_view id) const { return driver->IsShown(id); }

    static bool IsSwitchedOn(std::string_view id) {
        return dynamic_cast<const Toggle&>(*GetEngine().GetWidgets().Find(id)).IsOn();
    }

    static int ActiveScene() { return GetEngine().GetScenes().GetActiveScene()->GetIndex(); }
    static FaultPlan& Faults() { return GetServices().GetFaultPlan(); }
};

}  // namespace brindlecot
