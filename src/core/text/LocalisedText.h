#pragma once

#include <string_view>

#include "engine/widgets/Label.h"

namespace brindlecot {

/// A label that shows the text of one key, and follows every change of language for as long as it exists.
class LocalisedText : public Label {
public:
    explicit LocalisedText(std::string_view key, const TextStyle& style = Theme::kText)
        : Label(Tr(key), style) {}
};

}  // namespace brindlecot
