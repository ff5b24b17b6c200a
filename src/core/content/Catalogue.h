#pragma once

#include <nlohmann/json_fwd.hpp>

namespace brindlecot {

class DataManager;

/// "items", "recipes", "chapters" and "trackers": every definition under its field names, with an item's
/// class in "kind", items referred to by id, enumerations, sprites and trees by name, and machine recipes
/// inline.
nlohmann::json DescribeCatalogue(const DataManager& data);

}  // namespace brindlecot
