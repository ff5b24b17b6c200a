/*
 * Tests how the game picks its language and turns keys into text. The first test starts whole
 * engines one after another on the same folder to see what is remembered. The others work on the
 * running manager: they look up keys, check the real tables against the game's items and
 * objectives, and load tables that are missing or made up, watching the log, a label and the event
 * for a changed language.
 */
#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Localisation.h"
#include "core/StoredSettings.h"
#include "core/text/Languages.h"
#include "core/text/LocalisationData.h"
#include "core/text/LocalisationManager.h"
#include "core/text/LocalisedText.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "support/WidgetTest.h"

namespace brindlecot {
namespace {

using testing::Contains;

// An unsupported device language falls back to English, number 2. The second start reports Russian
// as the device's language, yet the number from the first start has to hold.
TEST(LanguageChoiceTest, TheFirstStartTakesTheDevicesLanguageAndLaterStartsTheStoredOne) {
    // The device's language, the number expected in both starts, and the line that the first one
    // logs.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"fr", 4, "info: This system is in French. "},
        {"ko", 2, "info: This system is unkown using English. "},
    };
    for (const auto& [device, number, line] : cases) {
        // A new folder for each case, since a stored choice from the case before would turn the
        // first start into a later one.
        const TemporaryFolder folder;
        EngineConfig config;
        config.KeepEverythingIn(folder.GetPath());
        Log::Capture log;
        for (const char* language : {device, "ru"}) {
            config.language = language;
            const Engine engine(config);
            EXPECT_EQ(LocalisationManager::Get().GetLanguageInt(), number);
        }
        // Exactly once for two starts: the second takes the stored number and does not report the
        // system's language again.
        EXPECT_THAT(log.lines, Contains(line).Times(1));
    }
}

class LocalisationTest : public WidgetTest {
protected:
    LocalisationManager& texts = LocalisationManager::Get();
    Log::Capture log;
};

// A missing key gives a fixed text and a line in the log. The calls for names and messages hand
// back what they were given, so they suit text that may have no entry.
TEST_F(LocalisationTest, AnUnknownKeyIsLoggedButAnUnknownNameOrMessageIsShownAsItIs) {
    EXPECT_EQ(Localised("{0}h {1}m", 1, 2), "1h 2m");
    EXPECT_EQ(Localised("no.such.key"), "Localized text not found");
    EXPECT_THAT(log.lines, Contains("info: key not found: no.such.key"));
    EXPECT_EQ(LocalisedName("Unheard Of"), "Unheard Of");
    EXPECT_EQ(LocalisedIfKey("Unheard Of"), "Unheard Of");
}

TEST_F(LocalisationTest, EveryItemAndObjectiveHasItsTextAndItsNameInTheTables) {
    // A name shows as it is, unless the English texts give it a plainer one.
    const std::map<std::string, std::string> renamed{{"SaplingLog", "Oak Stump"},
                                                     {"Barley SeedsGrown", "Ripe Barley"},
                                                     {"Carrot SeedsGrown", "Ripe Carrots"},
                                                     {"Pumpkin SeedsGrown", "Ripe Pumpkin"}};
    // An item has two entries: its plain name is the key of the description, and KeyOfName gives
    // the key of the name to show.
    const auto expectEntries = [&](const std::string& name, const std::string& text) {
        EXPECT_EQ(Localised(name), text);
        // Names missing from the map above must show unchanged, so a new plainer name in the
        // English texts needs a line there too.
        EXPECT_EQ(Localised(KeyOfName(name)), renamed.contains(name) ? renamed.at(name) : name);
    };
    for (const ItemBase* item : GetData().ReturnAllItems()) expectEntries(item->itemName, item->description);
    for (const Chapter& chapter : GetData().GetChapters()) {
        for (const ProgressItem& objective : chapter.progressItems)
            expectEntries(objective.title, objective.info);
    }
}

// A load that fails still drops the old table, so the label changes to the text for a missing key
// instead of keeping its old words.
TEST_F(LocalisationTest, EveryLoadRefreshesTheLabelsAndIsAnnouncedEvenWithoutAFile) {
    const auto& label = canvas.Add<LocalisedText>("Play");
    EXPECT_EQ(label.GetText(), "Play");
    int changes = 0;
    auto& bus = CreateObject().AddComponent<EventManager>();
    EventManager::StartListening(Events::kLanguageChanged, bus, [&changes] { ++changes; });

    texts.LoadLocalizedText("localizedText_Xx");
    EXPECT_EQ(label.GetText(), "Localized text not found");
    EXPECT_THAT(log.lines, Contains("error: Cannot find file!"));

    // Selecting a language by number loads its table and stores the number as well.
    texts.LanguageSelected(11);
    EXPECT_EQ(label.GetText(), "Play");
    EXPECT_EQ(StoredSettings::kLanguageInt.Get(), 11);
    // One change for the load that found no file and one for the language selected afterwards.
    EXPECT_EQ(changes, 2);
}

// Entries refer to keys by number, so the table holds one numbered -1 to catch a lookup that uses
// -1 for "not in the list" and then searches with it.
TEST_F(LocalisationTest, AKeysFirstEntryWinsAndAnUnknownKeyFindsNoEntryEvenOneNumberedMinusOne) {
    const auto keys = LocalisationKeysTracker::FromJson(Resources::Read(LocalisationKeysTracker::kPath));
    // The number of a key is its position in the list of keys, counted from 0.
    const auto play = std::ranges::find(keys.keysTrackerList, "Play") - keys.keysTrackerList.begin();
    const LocalisationData table{
        {{-1, "Stray"}, {static_cast<int>(play), "First"}, {static_cast<int>(play), "Second"}}};
    // The table lies among the game's own for as long as it is read, and goes whatever happens, so that no
    // install or later run finds it.
    const struct Probe {
        std::filesystem::path file = Resources::GetRoot() / LocalisationData::PathOf("localizedText_Probe");
        // The overload with an error code does not throw, which matters in a destructor that may
        // run while a failed test is being unwound.
        ~Probe() {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    } probe;
    // The call gives back an error, so false means that the file was written.
    ASSERT_FALSE(Files::WriteAtomically(probe.file, table.ToJson()));
    texts.LoadLocalizedText("localizedText_Probe");

    // Both entries carry the number of "Play", and the earlier one is taken.
    EXPECT_EQ(Localised("Play"), "First");
    EXPECT_EQ(Localised("no.such.key"), "Localized text not found");
    EXPECT_EQ(Localised("Quit game"), "Localized text not found");
}

}  // namespace
}  // namespace brindlecot
