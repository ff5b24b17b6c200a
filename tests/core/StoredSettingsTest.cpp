/*
 * Tests the settings kept on the device: their values before anything is stored, and how a switch
 * treats numbers other than 0 and 1.
 */
#include "core/StoredSettings.h"
#include "support/EngineTest.h"

namespace brindlecot {
namespace {

using StoredSettingsTest = EngineTest;

TEST_F(StoredSettingsTest, AFreshInstallHasEverythingOnButAutoJumpAndTheOneTimeMarks) {
    using namespace StoredSettings;
    const std::pair<const StoredSwitch&, bool> cases[] = {
        {kMusicOn, true},      {kEffectsOn, true}, {kVibrationOn, true},      {kLightingOn, true},
        {kDropAllItems, true}, {kAutoJump, false}, {kPrivacyAccepted, false}, {kGuidePressed, false}};
    for (const auto& [setting, on] : cases) EXPECT_EQ(setting.IsOn(), on) << setting.key;
    EXPECT_EQ(kVolume.Get(), 0);
    EXPECT_EQ(kEffectsVolume.Get(), 0);
}

// A switch that was never stored counts as off when merely read, but ReadOrSwitchOn turns it on
// and stores that. A stored value is kept in meaning and tidied: 5 becomes 1, and 0 stays 0.
TEST_F(StoredSettingsTest, ThePlayersSwitchesReadAnythingButZeroAsOnAndRewriteIt) {
    using StoredSettings::kAutoJump;
    EXPECT_FALSE(kAutoJump.IsOn());
    EXPECT_TRUE(kAutoJump.ReadOrSwitchOn());
    EXPECT_TRUE(kAutoJump.IsOn());
    for (const auto& [stored, rewritten] : {std::pair{5, 1}, {0, 0}}) {
        kAutoJump.Set(stored);
        EXPECT_EQ(kAutoJump.ReadOrSwitchOn(), rewritten == 1);
        EXPECT_EQ(kAutoJump.Get(), rewritten);
    }
}

}  // namespace
}  // namespace brindlecot
