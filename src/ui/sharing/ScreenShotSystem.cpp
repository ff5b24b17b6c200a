/*
 * Takes pictures for two purposes. For sharing, the Share methods set the message and an optional
 * banner, SetModeShown pauses the game and brings up the panel and its camera, and TakeScreenShot
 * captures, leaves the mode and passes the file on. For thumbnails, TakeSaveScreenShot notes the
 * save's name, and the picture is written at the end of the frame or earlier when the player
 * quits. Both of those routes go through WritePendingThumbnail, which clears the name, so that one
 * request gives one picture.
 */
#include "ui/sharing/ScreenShotSystem.h"

#include <chrono>

#include "core/CanvasOrder.h"
#include "core/EventManager.h"
#include "core/Localisation.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Graphics.h"
#include "engine/platform/Log.h"
#include "engine/widgets/WidgetSystem.h"
#include "save/GameManager.h"
#include "save/WorldFiles.h"
#include "save/WorldSaveManager.h"
#include "services/Services.h"
#include "ui/sharing/ScreenShotCamera.h"

namespace brindlecot {

namespace {

// One fixed name, so a new picture replaces the last one in the cache folder.
constexpr const char* kSharedFile = "shared img.png";
constexpr const char* kSubject = "Brindlecot Mobile Screenshot";

void WriteThumbnail(const std::string& saveName) {
    const Image screen = GetEngine().GetGraphics().Capture(Graphics::Interface::Hidden);
    // With nothing captured, the thumbnail already on disk stays as it is. A failed write is only
    // logged and does not reach the caller.
    if (screen.IsEmpty()) return;
    const Image thumbnail =
        screen.Covering(WorldSaveManager::kThumbnailWidth, WorldSaveManager::kThumbnailHeight);
    if (!thumbnail.WritePng(WorldFiles::GetThumbnailPath(saveName)))
        Log::Warning("The thumbnail of {} could not be written", saveName);
}

}  // namespace

void ScreenShotSystem::OnCreate() {
    GameManager::instance->SetThumbnailTaker(*this);
    // Leaving the world unloads this scene before the frame ends, so the picture cannot wait for it.
    EventManager::StartListening(Events::kQuitting, *this, [this] { WritePendingThumbnail(); });
    screenshotCameraObj = &GetObject().CreateChild("Camera");
    // Switched off before the camera is added, since that camera lies above the player's and is
    // wanted only in this mode.
    screenshotCameraObj->SetActive(false);
    screenshotCameraObj->AddComponent<ScreenShotCamera>();

    screenshotPanel = &GetObject().AddComponent<Canvas>(CanvasOrder::kScreenShot).Add("screenshot");
    screenshotPanel->SetVisible(false);
    textPanel = &screenshotPanel->Add<Picture>(Place::At(Align::Top, {0, 24}, {860, 88}), "ui_panel");
    text = &textPanel->Add<Label>(Place::Fill(24, 8, 24, 8), Text{}, Theme::kTitle);
    text->SetId("screenshot.banner");
    AddControls();
}

void ScreenShotSystem::AddControls() {
    // The controls have a parent of their own, apart from the banner, so that TakeScreenShot can
    // hide them and still have the banner in the picture.
    controls = &screenshotPanel->Add();
    controls->Add<Label>(Place::At(Align::BottomLeft, {24, -24}, {520, 64}), Tr("screenshot.hint"),
                         Theme::kOverlay);
    // Silent because TakeScreenShot plays the shutter sound itself, once the file is written.
    controls
        ->Add<Button>(Place::At(Align::Bottom, {0, -24}, {112, 112}), "screenshot.take", Icon{"icon_camera"},
                      [this] { TakeScreenShot(); })
        .SetSilent();
    controls
        ->Add<Button>(Place::At(Align::TopRight, {-24, 24}, {80, 80}), "screenshot.close", Icon{"icon_close"},
                      [this] { Deactivate(); })
        .BindKey(KeyCode::Escape);
}

void ScreenShotSystem::OnDisable() {
    // If the object is disabled while the mode is open, Deactivate does not run, and the canvases
    // hidden by SetModeShown would stay hidden.
    GetEngine().GetWidgets().ShowAllCanvases();
}

void ScreenShotSystem::ShareScreenshot(std::string message) {
    messageText = std::move(message);
    // A banner from an earlier share must not show up in a plain screenshot.
    textPanel->SetVisible(false);
    SetModeShown(true);
}

void ScreenShotSystem::ShareChapterAchivementScreenShot(const std::string& chapterName) {
    const std::string name = LocalisedName(chapterName);
    // The first text goes out with the shared file; the second is the banner seen in the picture.
    ShareWithBanner(Localised("I just completed chapter {0} in Brindlecot Mobile!", name),
                    Localised("{0} Completed!", name));
}

void ScreenShotSystem::ShareAchivementScreenShot(const std::string& chapterName) {
    const std::string name = LocalisedName(chapterName);
    ShareWithBanner(Localised("I just {0} in Brindlecot Mobile!", name), Localised("{0} Completed!", name));
}

// A chapter that a load found complete has no time.
void ScreenShotSystem::ShareMilestoneScreenShot(const std::string& chapterName) {
    const std::int64_t* milliseconds = ActiveSave().progressTracker.SavedTimes.Find(chapterName);
    if (!milliseconds) return ShareChapterAchivementScreenShot(chapterName);
    const std::string name = LocalisedName(chapterName);
    const std::string time = FormatMilestoneTime(*milliseconds);
    ShareWithBanner(Localised("I just completed milestone {0} in: {1} in Brindlecot Mobile!", name, time),
                    Localised("{0} Completed! in: {1}", name, time));
}

void ScreenShotSystem::ShareChapter(const Chapter& chapter) {
    if (chapter.milestone) return ShareMilestoneScreenShot(chapter.chapterTitle);
    ShareChapterAchivementScreenShot(chapter.chapterTitle);
}

void ScreenShotSystem::TakeScreenShot() {
    // The controls are hidden only for the capture and return right after it, because the same
    // panel serves the next screenshot.
    controls->SetVisible(false);
    const Image picture = GetEngine().GetGraphics().Capture();
    controls->SetVisible(true);
    // Leaves the mode before the file is written, so the game also resumes when writing or sharing
    // fails.
    Deactivate();

    const std::filesystem::path file = GetEngine().GetConfig().cacheFolder / kSharedFile;
    if (picture.IsEmpty() || !picture.WritePng(file)) return SendMessage("Failed to share!");
    GetEngine().GetAudio().PlayOneShot("shutter");
    // The callback captures nothing, so it does not depend on this object still being there when
    // the answer comes.
    GetServices().GetSharing().Share({file, kSubject, messageText}, [](ServiceStatus status) {
        if (status != ServiceStatus::Success) SendMessage("Failed to share!");
    });
}

void ScreenShotSystem::Deactivate() {
    SetModeShown(false);
}

void ScreenShotSystem::TakeSaveScreenShot(const std::string& saveName) {
    // A second request in the same frame replaces the name: the first routine to wake writes the
    // picture for the later save, and the other finds nothing pending.
    pendingThumbnail = saveName;
    if (GetEngine().IsQuitting()) return WritePendingThumbnail();  // No frame is left to wait for.
    StartRoutine(WriteThumbnailAtEndOfFrame());
}

void ScreenShotSystem::WritePendingThumbnail() {
    // The name is taken out before writing, so the routine that wakes after the quitting listener
    // does not write again.
    if (!pendingThumbnail.empty()) WriteThumbnail(std::exchange(pendingThumbnail, {}));
}

std::string ScreenShotSystem::FormatMilestoneTime(std::int64_t milliseconds) {
    const std::chrono::hh_mm_ss time{std::chrono::milliseconds(milliseconds)};
    // The numbers are not padded, milliseconds are dropped and hours run on past a day: 3723000
    // gives 1:2:3 and 90000000 gives 25:0:0.
    return fmt::format("{}:{}:{}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

void ScreenShotSystem::ShareWithBanner(std::string message, std::string banner) {
    // Must come first, because ShareScreenshot hides the banner that is shown again below.
    ShareScreenshot(std::move(message));
    text->SetText(std::move(banner));
    textPanel->SetVisible(true);
}

void ScreenShotSystem::SetModeShown(bool shown) {
    setPaused(shown);
    screenshotPanel->SetVisible(shown);
    screenshotCameraObj->SetActive(shown);
    if (shown) {
        // Only canvases below this order are hidden, so the screenshot panel itself stays visible.
        GetEngine().GetWidgets().HideCanvasesBelow(CanvasOrder::kScreenShot);
    } else {
        GetEngine().GetWidgets().ShowAllCanvases();
    }
}

Routine ScreenShotSystem::WriteThumbnailAtEndOfFrame() {
    // Waits so that the capture finds a finished frame.
    co_await Wait::EndOfFrame();
    WritePendingThumbnail();
}

}  // namespace brindlecot
