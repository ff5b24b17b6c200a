#pragma once

#include <string>

#include "engine/math/Rect.h"

namespace brindlecot {

class Widget;

/// A widget as a player sees it, for the driver and for tests.
struct WidgetInfo {
    std::string id;  ///< Unique. A label without one is named after its nearest ancestor: "menu.text.2".
    Rect pixels;
    std::string text;
    bool touchable = false;  ///< It answers touches, and nothing covers it.
    bool overflows = false;
    Widget* widget = nullptr;
};

}  // namespace brindlecot
