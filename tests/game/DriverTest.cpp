/*
 * Drives the game through scripts and direct driver calls, and checks both the answers and the
 * state left behind. Answer feeds a script to RunScript and parses one JSON value per line of
 * output, so a test finds an answer by the position of its command.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/Interpreter.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "support/GameTest.h"

namespace brindlecot {
namespace {

class DriverTest : public GameTest {
protected:
    std::vector<nlohmann::json> Answer(const std::string& script) {
        std::istringstream commands(script);
        std::stringstream output;
        succeeded = RunScript(*driver, commands, output);
        std::vector<nlohmann::json> answers;
        // A line that is not JSON makes parse throw, so stray output fails the test.
        for (std::string line; std::getline(output, line);) answers.push_back(nlohmann::json::parse(line));
        return answers;
    }

    // Result of the latest script. One failed command makes it false, even if the commands after
    // it succeed.
    bool succeeded = false;
};

TEST_F(DriverTest, ABadCommandGetsOneClearAnswerAndTheScriptGoesOn) {
    StartFlatWorld();
    const std::pair<std::string, std::string> cases[] = {{"dance", "unknown command"},
                                                         {"wait", "SECONDS is missing"},
                                                         {"wait -1", "SECONDS must be"},
                                                         {"wait nan", "SECONDS must be"},
                                                         {"wait 1 2", "unexpected"},
                                                         {"tap nothing", "no widget"},
                                                         {"tap 900,0", "off the screen"},
                                                         {"up 3", "not down"},
                                                         {"down x 0,3", "N must be"},
                                                         {"tap \xff", "no widget"},
                                                         {"shot /dev/null/a.png", "cannot write"}};
    for (const auto& [command, error] : cases) {
        SCOPED_TRACE(command);
        // The blank line must draw no answer and the wait after it must still run, which makes
        // exactly two.
        const auto answers = Answer(command + "\n\nwait 0.1\n");
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_THAT(answers[0].value("error", ""), testing::HasSubstr(error));
        EXPECT_EQ(answers[1]["ok"], true);
        EXPECT_FALSE(succeeded);
    }
}

// While the player walks right, a point at the left edge of the screen slips off it within a frame.
TEST_F(DriverTest, ADragWhoseTargetGoesOffTheScreenLetsGoWithoutTapping) {
    StartFlatWorld();
    driver->Down(1, "hud.right");
    Run(0.5s);
    const Vec2 edge = Camera::GetMain()->ScreenToWorld({0.5f, 360});
    // Shows that the point is on the screen to begin with, so the exception below comes from the
    // walk during the drag.
    ASSERT_NO_THROW(driver->Locate(edge));
    EXPECT_THROW(driver->Drag("hud.pause", edge), DriverError);
    driver->Up(1);
    Run(0.1s);
    // Finger 1 was lifted by hand, so an empty list means that the drag lifted its own finger too.
    EXPECT_THAT(GetEngine().GetInput().GetTouches(), testing::IsEmpty());
    EXPECT_FALSE(driver->IsShown("pause")) << "the abandoned press counted as a tap";
}

TEST_F(DriverTest, StatsCountTheFramesSinceTheLastAndTheCatalogueRefersToItemsById) {
    Restart();
    const auto answers = Answer("stats\nwait 2\nstats\ncatalogue\n");
    EXPECT_TRUE(succeeded);
    // Index 2 is the second stats: 2 seconds at 60 frames each make 120.
    EXPECT_EQ(answers.at(2)["frames"], 120);

    const auto& items = answers.at(3)["items"];
    const auto furnace = std::ranges::find(items, "Stone Furnace",
                                           [](const auto& item) { return item.value("itemName", ""); });
    ASSERT_NE(furnace, items.end());
    EXPECT_EQ((*furnace)["kind"], "MachineBase");
    EXPECT_TRUE((*furnace)["recipes"][0]["finalItem"]["item"].is_number_integer());
}

// A command that fails is not carried out in part: the count of frames goes on.
TEST_F(DriverTest, AStatsCommandWithTooManyWordsLeavesTheCountAlone) {
    Restart();
    const auto answers = Answer("stats\nwait 1\nstats now\nstats\n");
    // Had the rejected command reset the counter, the last stats would not count the full second
    // of 60 frames.
    EXPECT_EQ(answers.at(2)["ok"], false);
    EXPECT_EQ(answers.at(3)["frames"], 60);
}

TEST_F(DriverTest, OneSeedAndScriptGiveTheSameRunTwice) {
    const auto play = [this](std::uint64_t seed) {
        // The old game is destroyed before its folder is emptied, so it cannot write there
        // afterwards. The seed is set before the next game starts.
        driver.reset();
        std::filesystem::remove_all(folder.GetPath());
        config.seed = seed;
        StartNewSurvivalWorld();
        Answer("wait 3\nhold 0,7 2\nhold -1,6 2\nhold 0,6 2\nwait 60\nsave\n");
        EXPECT_TRUE(succeeded);
        // The next random number is part of the result, so two runs that end in the same world
        // after a different number of draws still differ.
        return GameManager::instance->GameDataToByteArray() + std::to_string(GetEngine().GetRandom().Unit());
    };
    const std::string first = play(7);
    EXPECT_TRUE(play(7) == first);
    // Another seed must give another run, or the equality above would prove little.
    EXPECT_FALSE(play(8) == first);
}

}  // namespace
}  // namespace brindlecot
