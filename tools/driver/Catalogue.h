#pragma once

#include <nlohmann/json_fwd.hpp>

namespace brindlecot {

/// Every item, recipe, chapter and tracker under its field names. Items are referred to by id, and sprites by
/// name.
nlohmann::ordered_json DescribeCatalogue();

}  // namespace brindlecot
