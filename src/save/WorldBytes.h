#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brindlecot {

struct SavedList;

/// The bytes of a cloud copy; none for a null record.
[[nodiscard]] std::string SerializeToByteArray(const SavedList* world);

/// Null when the bytes hold no readable world.
[[nodiscard]] std::shared_ptr<SavedList> Deserialize(std::string_view bytes);

}  // namespace brindlecot
