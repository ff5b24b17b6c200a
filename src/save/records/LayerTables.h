#pragma once

#include <array>

#include "core/Layers.h"
#include "engine/containers/OrderedMap.h"
#include "engine/math/Cell.h"

namespace brindlecot {

/// A table from cell to value for each block layer, indexed by the layer's own number, 25 to 29.
template <typename Value>
class LayerTables {
public:
    using Table = OrderedMap<Cell, Value>;

    Table& operator[](int layer) { return tables.at(layer - kFrontLayer); }
    const Table& operator[](int layer) const { return tables.at(layer - kFrontLayer); }

    /// The tables from front to back.
    auto begin() { return tables.begin(); }
    auto end() { return tables.end(); }
    auto begin() const { return tables.begin(); }
    auto end() const { return tables.end(); }

private:
    std::array<Table, kBlockLayerCount> tables;
};

}  // namespace brindlecot
