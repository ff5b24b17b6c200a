#pragma once

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/App.h"
#include "driver/FrameStats.h"
#include "engine/math/Cell.h"
#include "engine/widgets/WidgetInfo.h"

namespace brindlecot {

/// A command could not be carried out. The game is unharmed.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a finger goes: a widget by its id, or a point of the world.
struct Target {
    Target(std::string widgetId) : where(std::move(widgetId)) {}
    Target(const char* widgetId) : where(widgetId) {}
    Target(Vec2 worldPoint) : where(worldPoint) {}
    Target(Cell cell) : where(cell.Centre()) {}

    std::variant<std::string, Vec2> where;
};

/// Plays the real app without a display, as fast as it can, at 60 frames a game second. It acts only as a
/// player could: through touches and text.
class Driver {
public:
    explicit Driver(EngineConfig config);

    /// From the launch scene to the main menu, through launch and consent.
    void ReachMenu();

    /// Taps through launch, consent and the world list; returns when the loading screen has gone.
    void Play(const std::string& worldName);

    void RunFrames(long count);
    void Wait(double seconds);

    /// False when `seconds` pass first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// A widget that is scrolled out of sight is scrolled to first.
    void Tap(const Target& target);
    void Hold(const Target& target, double seconds);
    void Drag(const Target& from, const Target& to);

    /// These three take effect with the next frame that runs, so several fingers can land together.
    void Down(int finger, const Target& target);
    void Move(int finger, const Target& target);
    void Up(int finger);

    void Type(std::string_view text);
    void Save();
    void Blur();
    void Quit();
    void Shot(const std::filesystem::path& file);

    std::vector<WidgetInfo> GetWidgets() const;
    bool IsShown(std::string_view widgetId) const;

    /// In screen pixels.
    Vec2 Locate(const Target& target);

    /// Of the frames since the last call.
    FrameStats TakeStats() { return FrameStats::Of(std::exchange(frameMilliseconds, {})); }

private:
    int FreeFinger() const;
    void DownAt(int finger, Vec2 pixel);
    void MoveTo(int finger, Vec2 pixel);

    App app;
    std::set<int> fingers;
    std::vector<double> frameMilliseconds;
};

}  // namespace brindlecot
