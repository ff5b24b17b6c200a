#pragma once

#include <functional>

#include "engine/widgets/Widget.h"

namespace brindlecot {

/// A number between a minus and a plus button, with the ids `id`.less, `id`.amount and `id`.more.
class Stepper final : public Widget {
public:
    Stepper(const std::string& id, std::function<int()> read, std::function<void()> decrease,
            std::function<void()> increase);

private:
    void Update(float seconds) override;

    std::function<int()> read;
    Label& amount;
};

}  // namespace brindlecot
