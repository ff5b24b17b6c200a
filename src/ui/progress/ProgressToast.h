#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brindlecot {

class Widget;
struct Sprite;

/// Announces a done objective, a complete chapter or an achievement at the top of the screen, even over the
/// open inventory. The newest takes the place of the one before.
class ProgressToast final : public Component {
private:
    void OnCreate() override;
    void Announce(std::string_view headingKey, std::string_view name, const Sprite* picture, std::string_view badge);

    Widget* card = nullptr;
};

}  // namespace brindlecot
