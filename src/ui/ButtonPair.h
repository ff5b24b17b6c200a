#pragma once

#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/LinearLayout.h"

namespace brindlecot {

/// Two menu buttons side by side, whose words leave room for their icons.
class ButtonPair : public Row {
public:
    static constexpr float kHeight = 72;

    ButtonPair() { SetPlace(Place::Height(kHeight)); }

    Button& AddButton(std::string id, Text text, std::string_view icon, Button::Action action);
};

}  // namespace brindlecot
