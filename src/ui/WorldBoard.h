#pragma once

#include "engine/widgets/Picture.h"

namespace brindlecot {

/// A panel that hangs at a point of the world: the point of the panel that `hold` names stays on it however
/// the main camera moves.
class WorldBoard : public Picture {
public:
    WorldBoard(Vec2 point, Vec2 size, Align hold = Align::Centre);

protected:
    void Update(float seconds) override;

private:
    Vec2 point;
    Align hold;
};

}  // namespace brindlecot
