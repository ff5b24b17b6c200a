#include "transport/SplitPipe.h"

#include "core/ItemIds.h"
#include "world/Facing.h"

namespace brindlecot {

namespace {

struct Configuration {
    std::array<FacingDirect, 2> outputs;
    std::size_t sprite;
    float rotation;
};

constexpr std::array kConfigurations{Configuration{{FacingDirect::LEFT, FacingDirect::RIGHT}, 0, 0},
                                     Configuration{{FacingDirect::UP, FacingDirect::DOWN}, 0, 90},
                                     Configuration{{FacingDirect::FRONT, FacingDirect::BACK}, 1, 0}};
constexpr int kConfigurationCount = kConfigurations.size();

}  // namespace

void SplitPipe::Init() {
    pipeConfig = &OwnRecord(&SavableBlocks::intBlockDictionary, 0);
    if (*pipeConfig < 0 || *pipeConfig >= kConfigurationCount) *pipeConfig = 0;
    BaseItemTransfer::Init();
}

bool SplitPipe::Interact(const ItemBase& item, float /*metaData*/) {
    if (item.itemID != ItemIds::kWrench) return false;
    *pipeConfig = (*pipeConfig + 1) % kConfigurationCount;
    Reroute();
    return false;
}

void SplitPipe::UpdateSelf() {
    const Configuration& configuration = kConfigurations[*pipeConfig];
    // The collider takes the outline of the picture that shows, so that a body meets the arms it sees.
    Reshape(*GetDefinition().altSprites[configuration.sprite]);
    GetObject().SetRotation(configuration.rotation);
}

// Whole passes over both outputs, so a tick may move one unit more than the rate. The first pass of a tick
// passes over output 0 if that took the latest unit, so that the two take turns from tick to tick; when
// output 1 then refuses, the next pass offers output 0 the unit after all, so that one full output never
// stops the pipe.
bool SplitPipe::PushUnits() {
    bool passOverFirst = last_moved_too == 0;
    for (int moved = 0; moved < GetDefinition().transferRate; passOverFirst = false) {
        const int before = moved;
        for (int output = passOverFirst ? 1 : 0; output < 2; ++output) {
            if (!AttemptToMove(output)) continue;
            ++moved;
            last_moved_too = output;
        }
        if (moved == before && !passOverFirst) return false;
    }
    return true;
}

// On the front and back layers, both outputs lead to the one neighbouring layer there is.
bool SplitPipe::AttemptToMove(int output) {
    const FacingDirect side = kConfigurations[*pipeConfig].outputs[output];
    return PushTo(GetSite().Toward(side).Exists() ? side : InverseFacingDirection(side));
}

}  // namespace brindlecot
