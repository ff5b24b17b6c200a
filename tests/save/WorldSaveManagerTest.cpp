/*
 * Exercises the menu's side of saved worlds: listing them, creating one from a typed name, and
 * asking for the scene in which to play it. Results arrive by three routes, and the tests keep
 * them apart: the creation dialog's callback, messages to the player, and the list of requested
 * scenes.
 */
#include "core/Localisation.h"
#include "save/SaveTest.h"

namespace brindlecot {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WorldSaveManagerTest : public SaveTest {
protected:
    /// What the dialog is told.
    static std::string Create(const std::string& name, bool isCreative = false) {
        // Stays as it is when the callback is not called, which tells a name that is silently
        // ignored from one that is refused with a reason. The lambda writes to this local, so it
        // has to be called before CreateNewSave returns.
        std::string answer = "nothing";
        Worlds().CreateNewSave(name, isCreative, [&](bool success, const std::string& error) {
            answer = success ? "created" : error;
        });
        return answer;
    }
};

TEST_F(WorldSaveManagerTest, OnlyReadableWorldsAreListedLongestPlayedFirst) {
    Store("Brief", PlayedFor(10));
    Store("Long", PlayedFor(500));
    // The copy holds a readable world, so nothing but its name can keep it off the list.
    PutFile("Long.tmp", *BytesOf("Long"));
    PutFile("Damaged", "{\"saveTime\":");
    std::filesystem::create_directory(folder.GetPath() / "Folder");
    EXPECT_THAT(ListedNames(), ElementsAre("Long", "Brief"));
    // Listing must leave an unreadable file untouched.
    EXPECT_EQ(BytesOf("Damaged"), "{\"saveTime\":");
    EXPECT_THAT(log.lines, Contains(HasSubstr("\"Damaged\" is unreadable: expected a number")));
}

TEST_F(WorldSaveManagerTest, ANewWorldIsWrittenAndPlayedOnce) {
    EXPECT_EQ(Create("Château 1", true), "created");
    Worlds().PlaySave("Château 1", true);
    // Creating the world and then playing it lead to a single scene request between them.
    EXPECT_THAT(scenesAskedFor, ElementsAre(Scenes::kCreative));
    EXPECT_EQ(game.GetActiveSaveName(), "Château 1");
    EXPECT_EQ(Worlds().GetAllSavesAsWorldData().at(0).worldSaveMode, WorldSaveMode::CREATIVE);
}

TEST_F(WorldSaveManagerTest, ANameThatCannotBeAWorldCreatesNothing) {
    PutFile("Taken", "anything");
    const std::string taken = "A Save already exists with that name, please use another name";
    const std::pair<std::string, std::string> cases[] = {
        {"", "nothing"},
        {"..", "nothing"},
        {"../Out", "nothing"},
        {"a\\b", "nothing"},
        {"Taken", taken},
        {"SaveImages", taken},
        {"v1.2", Localised("save.name_has_dot")},
        {std::string(248, 'a'), Localised("save.name_too_long")}};
    // Names that are empty or could lead out of the folder get no answer. SaveImages is reported
    // as taken although the test stores no world of that name.
    for (const auto& [name, answer] : cases) EXPECT_EQ(Create(name), answer) << name;
    EXPECT_THAT(WorldFiles::List(), ElementsAre("Taken"));
    EXPECT_THAT(scenesAskedFor, IsEmpty());
}

TEST_F(WorldSaveManagerTest, TheLongestNameLeavesRoomForItsThumbnail) {
    // One character shorter than the name refused in the test above, so the two together fix the
    // limit.
    const std::string name(247, 'a');
    EXPECT_EQ(Create(name), "created");
    EXPECT_FALSE(Files::WriteAtomically(WorldFiles::GetThumbnailPath(name), "picture"));
}

TEST_F(WorldSaveManagerTest, AWorldThatCannotBeWrittenOrFoundIsReportedAndNotPlayed) {
    // Lives until the end of the test, so creation fails and leaves no world for PlaySave to find.
    const FullDisk fullDisk;
    EXPECT_EQ(Create("Home"), Localised("save.create_failed"));
    Worlds().PlaySave("Home", false);
    // The failed creation is answered through the callback alone, so the single message comes from
    // PlaySave.
    EXPECT_THAT(messages, ElementsAre(Localised("save.load_failed")));
    EXPECT_THAT(scenesAskedFor, IsEmpty());
}

}  // namespace
}  // namespace brindlecot
