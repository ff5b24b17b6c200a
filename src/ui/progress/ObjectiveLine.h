#pragma once

#include "core/definitions/ProgressItem.h"
#include "engine/widgets/Button.h"

namespace brindlecot {

/// The line beside the HUD's guide button: what to do next, or that a reward is waiting.
class ObjectiveLine final : public Button {
public:
    explicit ObjectiveLine(Action onClick);

private:
    void Update(float seconds) override;
    void ShowObjective(const ProgressItem& objective);
};

}  // namespace brindlecot
