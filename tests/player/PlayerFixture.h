#pragma once

#include "player/Player.h"
#include "player/body/PlayerMovement.h"
#include "player/body/PlayerVitals.h"
#include "support/GameTest.h"

namespace brindlecot {

/// A flat world whose player is steered directly.
class PlayerFixture : public FlatWorldTest {
protected:
    /// The height of a player who stands on the floor.
    static constexpr float kStanding = 2.515f;

    struct Request {
        float move = 0;
        bool crouch = false;
        bool jump = false;
    };

    /// Holds the request, and returns the greatest height reached meanwhile.
    float Steer(Request request, std::chrono::duration<double> time) {
        float highest = Position().y;
        for (long frames = std::lround(time.count() / Clock::kFrameLength); frames > 0; --frames) {
            Body().Move(request.move, request.crouch, request.jump);
            driver->RunFrames(1);
            highest = std::max(highest, Position().y);
        }
        Body().Move(0, false, false);
        return highest;
    }

    void Fill(std::string_view blockName, Cell from, Cell to) {
        for (int x = from.x; x <= to.x; ++x) {
            for (int y = from.y; y <= to.y; ++y) Place(blockName, Cell{x, y});
        }
    }

    static Player& Body() { return *Player::instance; }
    static PlayerVitals& Vitals() { return Body().GetVitals(); }
    static Vec2 Position() { return Body().GetPosition(); }
};

}  // namespace brindlecot
