#pragma once

#include "engine/Engine.h"

namespace brindlecot {

/// Stops game time while it exists, as a phone does to an app that another one covers.
class GameTimeHold {
public:
    GameTimeHold() : timeScale(clock.GetTimeScale()) { clock.SetTimeScale(0); }
    ~GameTimeHold() {
        if (clock.GetTimeScale() == 0) clock.SetTimeScale(timeScale);
    }
    GameTimeHold(const GameTimeHold&) = delete;
    GameTimeHold& operator=(const GameTimeHold&) = delete;

private:
    Clock& clock = GetEngine().GetClock();
    float timeScale;
};

}  // namespace brindlecot
