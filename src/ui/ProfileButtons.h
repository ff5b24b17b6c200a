#pragma once

#include <string>

#include "ui/ButtonPair.h"

namespace brindlecot {

/// The buttons that open the game service's screens; usable only while a player is signed in.
class ProfileButtons final : public ButtonPair {
public:
    explicit ProfileButtons(const std::string& idPrefix);

private:
    void Update(float seconds) override;
};

}  // namespace brindlecot
