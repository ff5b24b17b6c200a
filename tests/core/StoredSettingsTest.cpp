#include "core/StoredSettings.h"
#include "support/EngineTest.h"

namespace brindlecot {
namespace {

using StoredSettingsTest = EngineTest;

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
