/*
 * Widens a numbered table in memory and hands it back, leaving the file itself unchanged.
 */
#include "text_tables/LocalisationRoomMaker.h"

#include "engine/platform/AssetError.h"
#include "text_tables/TextSources.h"

namespace brindlecot {

LocalisationData LocalisationRoomMaker::MakeRoomInJson(const std::filesystem::path& resources) const {
    const std::string path = LocalisationData::PathOf(fileName);
    LocalisationData table = LocalisationData::FromJson(TextSources::ReadFile(resources / path), path);
    auto& items = table.items;
    // Subtracting avoids overflow in startPoint + spaceToAdd. With 10 entries and a start of 7, at
    // most 3 fit.
    if (startPoint < 0 || spaceToAdd < 0 || spaceToAdd > std::ssize(items) - startPoint) {
        throw AssetError(path, "the gap reaches beyond its entries");
    }
    items.insert(items.begin() + startPoint, spaceToAdd, {});
    // The new entries need numbers too, so counting starts at the gap.
    for (int position = startPoint; position < std::ssize(items); ++position) items[position].key = position;
    return table;
}

}  // namespace brindlecot
