#pragma once

#include "engine/widgets/Panel.h"

namespace brindlecot {

/// The sky behind the first screens, with drifting clouds. It moves by the app's clock, so one scene's sky
/// takes over from another's without a jump.
class MenuSky : public Panel {
public:
    MenuSky();

protected:
    void Update(float seconds) override;

    /// An offset that floats gently up and down.
    static Vec2 GetBob();

private:
    std::vector<Widget*> clouds;
};

}  // namespace brindlecot
