#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

namespace brindlecot {

/// A layer of the interface that covers the screen while its component is enabled. It is at least
/// 1280 x 720 units large: wider on a wide screen, taller on a squarer one.
class Canvas : public Component {
public:
    /// A canvas with a higher sort order lies on top; among equals, the one enabled later.
    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    Widget& GetRoot() { return root; }
    int GetSortOrder() const { return sortOrder; }

    template <std::derived_from<Widget> T = Widget, typename... Arguments>
    T& Add(Arguments&&... arguments) {
        return root.Add<T>(std::forward<Arguments>(arguments)...);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Widget root;
    int sortOrder;
};

}  // namespace brindlecot
