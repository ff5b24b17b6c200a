#pragma once

#include "engine/Engine.h"

namespace brindlecot {

/// Stops game time while it exists, as a phone does to an app that another one covers.
class GameTimeHold {
public:
    GameTimeHold() { clock.Hold(); }
    ~GameTimeHold() { clock.Release(); }
    GameTimeHold(const GameTimeHold&) = delete;
    GameTimeHold& operator=(const GameTimeHold&) = delete;

private:
    Clock& clock = GetEngine().GetClock();
};

}  // namespace brindlecot
