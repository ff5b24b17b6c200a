#include "player/camera/CameraFollow.h"

#include "engine/graphics/Camera.h"
#include "player/Player.h"
#include "player/body/PlayerMovement.h"

namespace brindlecot {
namespace {

constexpr Vec2 offset{0, 0.4f};
constexpr float smoothSpeed = 0.5f;
constexpr float kLeastDivisor = 4;
constexpr float kGreatestDivisor = 100;
/// However fast the player goes, they stay this share of the way from the middle of the view to its edge.
constexpr float kLongestLag = 0.6f;

}  // namespace

void CameraFollow::OnCreate() {
    player.OnPlayerRespawn.Listen(*this, [this](Player& /*sender*/) { ResetCameraToPlayer(); });
    Request(Call::FirstFrame);
    Request(Call::LateFrame);
}

void CameraFollow::ResetCameraToPlayer() {
    GetObject().SetPosition(GetTarget());
}

void CameraFollow::OnLateFrame() {
    if (player.IsDead()) return;
    const Vec2 velocity = player.GetMovement().GetVelocity();
    const float playerVelocity = (velocity.x + velocity.y) / 2;
    const float sharePerFrame =
        smoothSpeed / std::clamp(std::abs(playerVelocity), kLeastDivisor, kGreatestDivisor);

    // A long frame closes as much of the gap as the frames it stands for would have.
    const auto frames = static_cast<float>(GetEngine().GetClock().GetUnscaledDelta() / Clock::kFrameLength);
    const float share = 1 - std::pow(1 - sharePerFrame, frames);
    const Vec2 target = GetTarget();
    const Vec2 lag = Lerp(GetObject().GetPosition(), target, share) - target;
    const Vec2 reach = camera.GetView().GetWorldRect().Size() / 2 * kLongestLag;
    GetObject().SetPosition(target +
                            Vec2{std::clamp(lag.x, -reach.x, reach.x), std::clamp(lag.y, -reach.y, reach.y)});
}

Vec2 CameraFollow::GetTarget() const {
    return player.GetObject().GetDrawPosition() + offset;
}

}  // namespace brindlecot
