/*
 * Builds a window of one slot, a picture of the block's own item sprite and a warning note, and
 * gives items as the bin's sole tile type.
 */
#include "inventory/blocks/Bin.h"

#include "inventory/window/BlockWindow.h"

namespace brindlecot {
namespace {

constexpr std::array kTileTypes{TileType::ITEM};
constexpr Place kPicturePlace = Place::Size(128, 128);

}  // namespace

void Bin::BuildWindow(BlockWindow& window) {
    const WindowArea body = window.GetBody();
    body.AddSlots(mouth).GetWidget().Add<Picture>(kPicturePlace, GetBlock().itemSprite);
    body.AddNote(Tr("bin.warning"));
}

std::span<const TileType> Bin::GetTileType() const {
    return kTileTypes;
}

}  // namespace brindlecot
