#pragma once

#include <functional>

#include "engine/widgets/Widget.h"

namespace brindlecot {

/// What everything touchable shares: an id, a size fit for a finger, and knowing when it is held.
class Control : public Widget {
public:
    bool IsPressed() const { return pressed; }
    bool IsTouchable() const override { return IsInteractable(); }

protected:
    /// As wide as there is room, and a finger high.
    explicit Control(std::string id);

    /// Calls a copy, as the action may replace itself.
    template <class Signature, class... Args>
    static void Invoke(const std::function<Signature>& action, Args&&... args) {
        if (const std::function<Signature> copy = action) copy(std::forward<Args>(args)...);
    }

    bool OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

private:
    bool pressed = false;
};

}  // namespace brindlecot
