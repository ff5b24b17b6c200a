/*
 * Walks the launch screen with taps and simulated time, and checks when the consent dialog stands
 * before the menu, what is stored after it, and how the screen copes with services that fail or
 * answer late. Each test first arranges stored settings or service faults where it needs them,
 * then taps its way through. Most end in ExpectOnlyTheMenu, which gives the scene change time to
 * finish before it looks.
 */
#include "core/StoredSettings.h"
#include "support/MenuTest.h"
#include "ui/launch/BrindlecotConsent.h"
#include "ui/launch/ConsentDialogDisplayer.h"

namespace brindlecot {
namespace {

class LaunchTest : public MenuTest {
protected:
    void ExpectOnlyTheMenu() {
        Run(0.2s);
        EXPECT_EQ(ActiveScene(), Scenes::kMenu);
        EXPECT_TRUE(IsShown("menu.play"));
    }
};

TEST_F(LaunchTest, ConsentIsAskedForOnceAndTheMenuWaitsForIt) {
    EXPECT_FALSE(IsShown("launch.play_english"));
    Tap("launch.play");
    Run(2s);
    EXPECT_FALSE(IsShown("menu"));
    EXPECT_FALSE(GetServices().GetAds().HasStarted());

    Tap("consent_ads");
    Tap("consent.accept");
    ExpectOnlyTheMenu();
    EXPECT_FALSE(IsShown("alert"));

    Restart();
    EXPECT_FALSE(IsShown("launch"));
    ExpectOnlyTheMenu();
    // The ads switch was tapped before accepting, so the record holds 1, which is read back as
    // Granted.
    EXPECT_EQ(StoredSettings::kAppConsent.Get(), R"({"advertisingConsent":1})");
    EXPECT_EQ(GetServices().GetAds().GetConsent(), AdConsentState::Granted);
    EXPECT_TRUE(GetServices().GetAds().IsRewardedAdReady());
}

TEST_F(LaunchTest, TheDevicesLanguageIsOfferedBesideEnglish) {
    // Each pass installs anew, so the second button is tried with no language or consent left from
    // the first. On a French device the main button stores 4 and the English one 2.
    for (const auto& [button, language] : {std::pair{"launch.play", 4}, {"launch.play_english", 2}}) {
        InstallOnDeviceIn("fr");
        EXPECT_EQ(TextOf("launch.play"), "Jouer en français");
        Tap(button);
        Tap("consent.accept");
        ExpectOnlyTheMenu();
        EXPECT_EQ(StoredSettings::kLanguageInt.Get(), language);
        // Here the ads switch is left alone, and accepting stores 2 where the first test got 1.
        EXPECT_EQ(StoredSettings::kAppConsent.Get(), R"({"advertisingConsent":2})");
    }
}

TEST_F(LaunchTest, AnyRecordEvenADamagedOneSparesThePlayerTheDialog) {
    // The text breaks off inside a key, so no value can be read from it. Its mere presence keeps
    // the dialog away, and the consent loads as Unknown.
    StoredSettings::kAppConsent.Set("{\"advertisingCons");
    Tap("launch.play");
    ExpectOnlyTheMenu();
    EXPECT_EQ(BrindlecotConsent::LoadBrindlecotConsent()->advertisingConsent, AdConsentState::Unknown);
}

TEST_F(LaunchTest, PlayCanBePressedAgainWhenTheDialogFailsOrNeverComes) {
    Faults().Fail(ServiceCall::ShowConsentDialog);
    Tap("launch.play");
    Faults().NeverAnswer(ServiceCall::ShowConsentDialog);
    Tap("launch.play");
    Run(1s);
    EXPECT_EQ(ActiveScene(), Scenes::kLaunch);

    Faults().Clear();
    driver->ReachMenu();
    ExpectOnlyTheMenu();
}

TEST_F(LaunchTest, AnswersThatComeAfterTheLaunchSceneHasGoneHarmNothing) {
    // The delays are set before the scene loads, so that they apply to the requests it makes. The
    // scene is left after 0.1 seconds, and the five-second run lets the answers arrive with the
    // menu active.
    Faults().AnswerLate(ServiceCall::QueryRegion, 3);
    Faults().AnswerLate(ServiceCall::FetchOptOutUrl, 3);
    GetEngine().GetScenes().LoadScene(Scenes::kLaunch);
    Run(0.1s);
    driver->ReachMenu();
    Run(5s);
    ExpectOnlyTheMenu();
}

TEST_F(LaunchTest, TheAnalyticsToggleOffersTheOptOutLinkOnlyWhenThereIsOne) {
    for (const std::string url : {"", "https://example.org/opt-out"}) {
        ConsentDialogDisplayer::ShowDefaultConsentDialog(url, {});
        Run(0.1s);
        Tap("consent_analytics");
        EXPECT_EQ(IsShown("consent_analytics.link"), !url.empty());
        Tap("consent.accept");
    }
    EXPECT_EQ(TextOf("alert.title"), "Consent Updated");
}

}  // namespace
}  // namespace brindlecot
