/*
 * Works the app through numbered fingers and typed text, and steps it one timed frame at a time. A
 * target goes through Locate to become a screen pixel, which DownAt or MoveTo then hands to the
 * input. The set of fingers that are down is shared by all the touch methods, so a finger must go
 * down before it moves or lifts. Tap, Hold and Drag run the frames that their gesture needs, while
 * Down, Move and Up leave that to the caller. What cannot be done is thrown as a DriverError.
 */
#include "driver/Driver.h"

#include <chrono>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"
#include "save/GameManager.h"
#include "ui/SavingExit.h"
#include "ui/menu/WorldSaveContainer.h"

namespace brindlecot {

namespace {

constexpr int kDragFrames = 8;

// In seconds. Fluids get up to a minute to settle.
constexpr double kLongestSceneChange = 1;
constexpr double kLongestLoad = 90;

}  // namespace

// Scenes are loaded by a frame; after the second, the app has gone wherever its launch leads at once.
Driver::Driver(EngineConfig config) : app(std::move(config)) {
    RunFrames(2);
}

// May start from the world list itself, in which case the walk through the menu is left out.
void Driver::Play(const std::string& worldName) {
    if (!IsShown("worlds")) {
        ReachMenu();
        Tap("menu.play");
    }
    const std::string playButton = WorldSaveContainer::IdOf("play", worldName);
    if (!IsShown(playButton)) throw DriverError("no world is listed as \"" + worldName + "\"");
    Tap(playButton);
    // WaitUntil tests before it runs a frame, so this relies on the two frames that Tap runs after
    // lifting for the loading screen to come up.
    if (!WaitUntil([this] { return !IsShown("loading"); }, kLongestLoad))
        throw DriverError("the world never loaded");
    // The loading screen being gone does not prove success, so the game itself is asked.
    if (!GameManager::instance->IsGameReached()) throw DriverError("the world could not be loaded");
}

// Consent is looked for again after the launch tap, since that tap may be what brings it up. When
// consent already covers the launch scene, the launch button is left alone.
void Driver::ReachMenu() {
    if (IsShown("launch") && !IsShown("consent")) Tap("launch.play");
    if (IsShown("consent")) Tap("consent.accept");
    const auto isInMenu = [this] { return IsShown("menu") && !IsShown("launch"); };
    if (!WaitUntil(isInMenu, kLongestSceneChange)) throw DriverError("the main menu is not shown");
}

// The one place where frames run, so the cost of every frame lands in the list that TakeStats
// empties. Once the engine is quitting this throws, even for a count of 0.
void Driver::RunFrames(long count) {
    if (GetEngine().IsQuitting()) throw DriverError("the app has quit");
    for (long i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        GetEngine().RunFrame();
        const std::chrono::duration<double, std::milli> cost = std::chrono::steady_clock::now() - start;
        frameMilliseconds.push_back(cost.count());
    }
}

void Driver::Wait(double seconds) {
    RunFrames(std::lround(seconds / Clock::kFrameLength));
}

// The condition is tested before the first frame and again after each one, so one second allows 60
// frames and 61 tests. With 0 seconds it is tested once and no frame runs.
bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (long left = std::lround(seconds / Clock::kFrameLength); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void Driver::Tap(const Target& target) {
    Hold(target, 0);
}

void Driver::Hold(const Target& target, double seconds) {
    const int finger = FreeFinger();
    Down(finger, target);
    // Tap asks for 0 seconds. At least one frame must pass between press and lift, or both would
    // reach the input before the app had run with the finger down.
    Wait(std::max(seconds, Clock::kFrameLength));
    Up(finger);
    RunFrames(2);
}

void Driver::Drag(const Target& from, const Target& to) {
    Locate(to);  // A target that does not exist fails before anything has been lifted.
    const int finger = FreeFinger();
    const Vec2 start = Locate(from);
    DownAt(finger, start);
    // The press gets a frame of its own before the finger starts to move.
    RunFrames(1);
    Vec2 end;
    try {
        // Located a second time, because finding the start may have scrolled and the frame may
        // have moved things.
        end = Locate(to);
    } catch (const DriverError&) {
        // Lifted without completing the press, which would otherwise be a tap on where it began.
        fingers.erase(finger);
        GetEngine().GetInput().CancelFinger(finger);
        throw;
    }
    // The steps go from 1/8 to 8/8 of the way, so the last move lands exactly on the end. A drag
    // of 80 pixels moves 10 a frame.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        MoveTo(finger, Lerp(start, end, static_cast<float>(frame) / kDragFrames));
        RunFrames(1);
    }
    Up(finger);
    RunFrames(2);
}

void Driver::Down(int finger, const Target& target) {
    DownAt(finger, Locate(target));
}

void Driver::Move(int finger, const Target& target) {
    MoveTo(finger, Locate(target));
}

void Driver::Up(int finger) {
    // The erase doubles as the check, so the input is not told of a finger that was not down.
    if (fingers.erase(finger) == 0) throw DriverError(fmt::format("finger {} is not down", finger));
    GetEngine().GetInput().FingerUp(finger);
}

void Driver::Type(std::string_view text) {
    GetEngine().GetInput().Type(text);
    RunFrames(1);
}

void Driver::Save() {
    if (!GameManager::instance->IsGameReached()) throw DriverError("no world is being played");
    const bool saved = SaveWorld();
    RunFrames(1);
    if (!saved) throw DriverError("the world could not be saved");
}

void Driver::Blur() {
    GetEngine().NotifyFocus(false);
    RunFrames(1);
}

void Driver::Quit() {
    GetEngine().Quit();
}

void Driver::Shot(const std::filesystem::path& file) {
    const Image picture = GetEngine().GetGraphics().Capture();
    if (picture.IsEmpty()) throw DriverError("this machine cannot draw");
    if (!picture.WritePng(file)) throw DriverError("cannot write " + file.string());
}

std::vector<WidgetInfo> Driver::GetWidgets() const {
    return GetEngine().GetWidgets().Describe();
}

bool Driver::IsShown(std::string_view widgetId) const {
    return GetEngine().GetWidgets().Find(widgetId) != nullptr;
}

// Not a pure query: a widget may be scrolled to. A world point is taken where the camera has it
// now, and is refused when that is off the screen.
Vec2 Driver::Locate(const Target& target) {
    if (const Vec2* point = std::get_if<Vec2>(&target.where)) {
        const Camera* camera = Camera::GetMain();
        if (!camera) throw DriverError("no world is shown");
        const Vec2 pixel = camera->WorldToScreen(*point);
        if (Rect::Between({}, GetEngine().GetGraphics().GetScreenSize()).Contains(pixel)) return pixel;
        throw DriverError(fmt::format("the point {},{} is off the screen", point->x, point->y));
    }

    const auto& id = std::get<std::string>(target.where);
    const WidgetSystem& widgets = GetEngine().GetWidgets();
    if (const Widget* widget = widgets.Find(id)) {
        WidgetSystem::ScrollIntoView(*widget);
        // Read after the scroll, as the widget's rectangle may have changed with it.
        return widgets.ToPixels(widget->GetRect()).Centre();
    }
    throw DriverError("no widget \"" + id + "\" is shown");
}

// The lowest number not in use: with 0 and 2 down it gives 1. The number is not reserved until
// DownAt records it.
int Driver::FreeFinger() const {
    int finger = 0;
    while (fingers.contains(finger)) ++finger;
    return finger;
}

void Driver::DownAt(int finger, Vec2 pixel) {
    if (!fingers.insert(finger).second) throw DriverError(fmt::format("finger {} is down already", finger));
    GetEngine().GetInput().FingerDown(finger, pixel);
}

void Driver::MoveTo(int finger, Vec2 pixel) {
    if (!fingers.contains(finger)) throw DriverError(fmt::format("finger {} is not down", finger));
    GetEngine().GetInput().FingerMove(finger, pixel);
}

}  // namespace brindlecot
