#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brindlecot {

class Label;
class Widget;

/// Shows the scene's "SendMessage" texts near the top of the screen, on a canvas of its own, translated when
/// they are keys. It never stops a finger. Make it after the scene's event bus.
class MessagePanel final : public Component {
public:
    /// Pixels of the 1280 x 720 layout between the top of the screen and the panel.
    static constexpr float kAtTheTop = 12;

    explicit MessagePanel(float fromTop = kAtTheTop) : fromTop(fromTop) {}

    /// Not scaled, so that a message also leaves a paused game.
    static constexpr double kSecondsShown = 3;

    /// Replaces the message that is shown, and starts its time afresh.
    void ActivateMessagePanel(std::string_view text);
    void DeactivateMessagePanel();

private:
    void OnCreate() override;
    void OnFrame() override;

    float fromTop;
    Widget* panel = nullptr;
    Label* label = nullptr;
    double hideTime = 0;
};

}  // namespace brindlecot
