#include "power/SolarPanel.h"

#include "engine/physics/Physics.h"
#include "environment/LightController.h"
#include "environment/WeatherManager.h"

namespace brindlecot {

namespace {

constexpr int kTicksBetweenSkyChecks = 30;
constexpr std::size_t kMostBlocksLookedThrough = 10;

}  // namespace

void SolarPanel::Init() {
    BaseGenerator::Init();
    EventManager::StartListening(Events::kSunSet, *this, [this] { StopGenerating(); });
    EventManager::StartListening(Events::kSunRise, *this, [this] { CheckIfShouldProcess(); });
    CheckIfShouldProcess();
}

void SolarPanel::Generate() {
    if (!generating || !AddOneStep() || ++tickCount <= kTicksBetweenSkyChecks) return;
    tickCount = 0;
    StopGenerating();
    CheckIfShouldProcess();
}

void SolarPanel::CheckIfShouldProcess() {
    if (generating || !CanSeeSky() || !WeatherManager::instance->GetIsDay()) return;
    generating = true;
    ShowRunning(true);
    StartTicking();
}

void SolarPanel::StopGenerating() {
    generating = false;
    ShowRunning(false);
}

bool SolarPanel::CanSeeSky() {
    const LightController& light = *LightController::instance;
    const Site above = GetSite().Above();
    const auto height = static_cast<float>(light.GetBounds().top - above.cell.y);

    std::array<Hit, kMostBlocksLookedThrough> hits;
    for (const Hit& hit : GetEngine().GetPhysics().RaycastAll(above.cell.Centre(), {0, 1}, height,
                                                              MaskOf(above.layer), hits)) {
        const Site site{Cell::Nearest(hit.collider->GetObject().GetPosition()), above.layer};
        if (hit.collider->IsTrigger() || !light.BlocksLight(site)) continue;
        blocker.Watch(*this, site.Event(CellEvent::Removed), [this] { CheckIfShouldProcess(); });
        return false;
    }
    return true;
}

}  // namespace brindlecot
