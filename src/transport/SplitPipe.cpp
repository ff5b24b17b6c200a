#include "transport/SplitPipe.h"

#include "core/ItemIds.h"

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
    UpdateSelf();
    StartTicking();
    return false;
}

void SplitPipe::UpdateSelf() {
    const Configuration& configuration = kConfigurations[*pipeConfig];
    Reshape(*GetDefinition().altSprites[configuration.sprite]);
    GetObject().SetRotation(configuration.rotation);
}

// Whole passes over both outputs, so a tick may move one unit more than the rate. Once in a tick, unless an
// output has refused, the one that took the latest unit is passed over; when the other then refuses too, it
// is offered the unit after all, so that one full output never stops the pipe.
bool SplitPipe::PushUnits() {
    bool maySkip = true;
    for (int moved = 0; moved < GetDefinition().transferRate;) {
        const int before = moved;
        bool skipped = false;
        for (int output : {0, 1}) {
            if (maySkip && output == last_moved_too) {
                skipped = true;
            } else if (AttemptToMove(output)) {
                ++moved;
                last_moved_too = output;
                continue;
            }
            maySkip = false;
        }
        if (moved == before && !skipped) return false;
    }
    return true;
}

// On the front and back layers, both outputs lead to the one neighbouring layer there is.
bool SplitPipe::AttemptToMove(int output) {
    const FacingDirect side = kConfigurations[*pipeConfig].outputs[output];
    return PushTo(GetSite().Toward(side).Exists() ? side : Utilities::InverseFacingDirection(side));
}

}  // namespace brindlecot
