#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/definitions/Chapter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/widgets/Widgets.h"
#include "save/SaveParticipants.h"

namespace brindlecot {

/// The screenshot mode, in which the paused world is framed and shared, and the thumbnail of every save.
/// Names are given in English and shown in the player's language.
class ScreenShotSystem final : public Component, public Singleton<ScreenShotSystem>, public IThumbnailTaker {
public:
    /// `setPaused` pauses and resumes the game.
    explicit ScreenShotSystem(std::function<void(bool)> setPaused)
        : Singleton(this), setPaused(std::move(setPaused)) {}

    /// Each of these enters the mode. All but the first lay a banner over the picture.
    void ShareScreenshot(std::string message);
    void ShareChapterAchivementScreenShot(const std::string& chapterName);
    void ShareAchivementScreenShot(const std::string& chapterName);
    void ShareMilestoneScreenShot(const std::string& chapterName);
    /// As a milestone if it is one.
    void ShareChapter(const Chapter& chapter);

    /// Hands the screen, without the mode's buttons, to the share sheet, and leaves the mode.
    void TakeScreenShot();
    void Deactivate();

    /// The world without any interface, as it is at the end of this frame.
    void TakeSaveScreenShot(const std::string& saveName) override;

    /// Hours, minutes and seconds without leading zeros, such as 25:1:1. Whole days stay in the hours:
    /// dropped, a day and an hour of play would read as one hour.
    static std::string FormatMilestoneTime(std::int64_t milliseconds);

private:
    void OnCreate() override;
    void OnDisable() override;
    /// The hint and the buttons, which the picture leaves out.
    void AddControls();
    void ShareWithBanner(std::string message, std::string banner);
    void SetModeShown(bool shown);
    Routine WriteThumbnailAtEndOfFrame();
    void WritePendingThumbnail();

    std::function<void(bool)> setPaused;
    Widget* screenshotPanel = nullptr;
    Widget* controls = nullptr;
    Widget* textPanel = nullptr;
    Label* text = nullptr;
    SceneObject* screenshotCameraObj = nullptr;
    std::string messageText;
    std::string pendingThumbnail;  ///< The save whose picture is still to be taken.
};

}  // namespace brindlecot
