/*
 * Registers the canvas while it is enabled; a disable that comes from destruction also retires its
 * widget tree.
 */
#include "engine/widgets/Canvas.h"

#include "engine/Engine.h"
#include "engine/widgets/WidgetSystem.h"

namespace brindlecot {

void Canvas::OnEnable() {
    GetEngine().GetWidgets().Register(*this);
}

void Canvas::OnDisable() {
    GetEngine().GetWidgets().Unregister(*this);
    if (IsDestroyed()) root.RetireTree();
}

}  // namespace brindlecot
