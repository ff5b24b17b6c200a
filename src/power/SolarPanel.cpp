/*
 * Generates by day under open sky, switching on and off with sun events, roof removal and a
 * periodic check.
 */
#include "power/SolarPanel.h"

#include "environment/Roof.h"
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
    // Only ticks that stored a step are counted, so the sky is checked again on the 31st of them.
    if (!generating || !AddOneStep() || ++tickCount <= kTicksBetweenSkyChecks) return;
    tickCount = 0;
    // CheckIfShouldProcess returns at once while generating is set, so it is cleared first.
    StopGenerating();
    CheckIfShouldProcess();
}

void SolarPanel::CheckIfShouldProcess() {
    // The sky is tested before the day, so a roof found at night is watched too.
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
    const std::optional<Site> roof = FindRoof(GetSite(), Roof::Opaque, kMostBlocksLookedThrough);
    if (roof) blocker.Watch(*this, roof->Event(CellEvent::Removed), [this] { CheckIfShouldProcess(); });
    return !roof;
}

}  // namespace brindlecot
