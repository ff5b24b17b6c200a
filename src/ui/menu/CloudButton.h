#pragma once

#include "engine/widgets/Button.h"
#include "services/Services.h"

namespace brindlecot {

/// Holds a button that is there only while a player is signed in.
class CloudButton final : public Widget {
public:
    template <typename... Arguments>
    explicit CloudButton(Arguments&&... arguments)
        : button(Add<Button>(Place::Fill(), std::forward<Arguments>(arguments)...)) {
        FollowSignIn();
    }

    Button& GetButton() { return button; }

private:
    void Update(float /*seconds*/) override { FollowSignIn(); }
    void FollowSignIn() { button.SetVisible(GetServices().GetGameService().IsSignedIn()); }

    Button& button;
};

}  // namespace brindlecot
