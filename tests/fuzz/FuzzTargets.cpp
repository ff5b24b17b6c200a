/*
 * Runs arbitrary bytes through a Sandbox as a world, a cloud copy or a settings file, and throws
 * std::logic_error through Require when a promise fails. The world goes straight to the JSON
 * reader; the other two are written to disk and then met by a restarted app.
 */
#include "fuzz/FuzzTargets.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "save/WorldFiles.h"
#include "save/file/WorldJson.h"
#include "services/Services.h"
#include "support/Sandbox.h"

namespace brindlecot {

namespace {

void Require(bool promise, const char* what) {
    if (!promise) throw std::logic_error(what);
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    // WriteAtomically gives a result that is true on failure, hence the negation.
    Require(!Files::WriteAtomically(file, bytes), "the input cannot be stored");
}

}  // namespace

void FuzzTargets::WorldFile(std::string_view bytes) {
    const Log::Capture quiet;
    const ParsedWorld parsed = ReadWorldJson(bytes);
    // Bytes that are no world are a proper outcome, not a broken promise.
    if (!parsed.world) return;

    Sandbox sandbox;
    sandbox.StartWorld(*parsed.world);
    sandbox.Run(3s);
    const std::string written = WriteWorldJson(ActiveSave());
    const ParsedWorld again = ReadWorldJson(written);

    // A world at the very limits may grow past them, and is then refused by the save as well.
    Require(again.world || !WorldFiles::Save(Sandbox::kWorldName, ActiveSave()),
            "a saved world cannot be read");
    // Compares two outputs of the writer, not the output with the input, whose spacing or order of
    // keys may differ.
    Require(!again.world || WriteWorldJson(*again.world) == written, "reading and writing changes the file");
}

void FuzzTargets::CloudCopy(std::string_view bytes) {
    const Log::Capture quiet;
    Sandbox sandbox;
    Write(Services::CloudFolder(sandbox.folder.GetPath()) / "copy.savedgame", bytes);
    sandbox.Restart();
    Driver& driver = *sandbox.driver;
    driver.ReachMenu();
    driver.Tap("menu.play");
    driver.Tap("worlds.pull");
    // The limit turns a pull that hangs into an exception.
    Require(driver.WaitUntil([&] { return !driver.IsShown("worlds.blocker"); }, 30), "the pull never ends");
    for (const std::string& name : WorldFiles::List())
        Require(WorldFiles::Load(name) != nullptr, "the pull wrote an unreadable world");
}

void FuzzTargets::Settings(std::string_view bytes) {
    const Log::Capture quiet;
    Sandbox sandbox;
    Write(sandbox.config.settingsFolder / "settings.json", bytes);
    sandbox.Restart();
    sandbox.driver->ReachMenu();
    sandbox.StartFlatWorld();
}

}  // namespace brindlecot
