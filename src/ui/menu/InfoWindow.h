#pragma once

#include "engine/widgets/Dialog.h"

namespace brindlecot {

/// Says what the game is and how it is played, and holds its privacy page. It starts hidden.
class InfoWindow final : public Dialog {
public:
    explicit InfoWindow(std::function<void()> closed);
};

}  // namespace brindlecot
