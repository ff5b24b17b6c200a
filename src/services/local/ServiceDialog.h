#pragma once

#include "engine/widgets/Dialog.h"

namespace brindlecot {

/// A dialog that removes itself when it is closed.
class ServiceDialog : public Dialog {
public:
    ServiceDialog(const std::string& id, Text title, Vec2 size, std::function<void()> closed = {})
        : Dialog(id, std::move(title), size, [this, closed = std::move(closed)] {
              Remove();
              if (closed) closed();
          }) {}
};

}  // namespace brindlecot
