#pragma once

#include "engine/scene/Component.h"

namespace brindlecot {

/// Something that leaves the world in its own way when it falls out of it.
class ICleanable {
public:
    virtual ~ICleanable() = default;
    virtual void CleanUp() = 0;
};

/// The kill zone. It lies below the lit area, however deep that grows, and removes every body that falls
/// into it except the player.
class Cleaner final : public Component {
private:
    void OnCreate() override;
    static void Sweep();
};

}  // namespace brindlecot
