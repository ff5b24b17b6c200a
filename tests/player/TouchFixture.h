#pragma once

#include "engine/input/Input.h"
#include "player/PlayerFixture.h"
#include "player/control/PlayerController.h"
#include "ui/hud/UIManager.h"

namespace brindlecot {

/// A flat world that is played by touch, once the player and the camera have come to rest.
class TouchFixture : public PlayerFixture {
protected:
    /// A free cell on the floor, within reach.
    static constexpr Cell kNear{-1, 2};

    TouchFixture() { Run(0.5s); }

    /// Holds a finger on the block until it has gone, and gives the seconds that took.
    double Mine(Cell cell) {
        const double start = GetEngine().GetClock().GetTime();
        driver->Down(0, cell);
        EXPECT_TRUE(driver->WaitUntil([cell] { return NameAt(cell).empty(); }, 10));
        const double seconds = GetEngine().GetClock().GetTime() - start;
        driver->Up(0);
        Run(0.4s);
        return seconds;
    }

    static Input& Keys() { return GetEngine().GetInput(); }
};

}  // namespace brindlecot
