#include "transport/ItemPipeOneWay.h"

#include "world/ConnectionKey.h"

namespace brindlecot {

namespace {

struct Look {
    std::size_t sprite;
    float rotation;
};

// By connection key, then by facing: DOWN, UP, LEFT, RIGHT, FRONT, BACK.
constexpr Look kLooks[][kAllSides.size()] = {
    {{2, 180}, {2, 0}, {2, 90}, {2, -90}, {0, 0}, {1, 0}},             // none
    {{2, 180}, {5, 0}, {4, 90}, {3, -90}, {7, 180}, {6, 180}},         // S
    {{5, 180}, {2, 0}, {3, 90}, {4, -90}, {7, 0}, {6, 0}},             // N
    {{5, 180}, {5, 0}, {8, 90}, {8, -90}, {10, 0}, {9, 0}},            // NS
    {{3, 180}, {4, 0}, {2, 90}, {5, -90}, {7, 90}, {6, 90}},           // W
    {{3, 180}, {11, 90}, {4, 90}, {14, 180}, {13, 90}, {12, 90}},      // WS
    {{14, 90}, {4, 0}, {3, 90}, {11, 0}, {13, 0}, {12, 0}},            // NW
    {{14, 90}, {11, 90}, {8, 90}, {17, -90}, {16, 90}, {15, 90}},      // NWS
    {{4, 180}, {3, 0}, {5, 90}, {2, -90}, {7, -90}, {6, -90}},         // E
    {{4, 180}, {14, -90}, {11, 180}, {3, -90}, {13, 180}, {12, 180}},  // ES
    {{11, -90}, {3, 0}, {14, 0}, {4, -90}, {13, -90}, {12, -90}},      // NE
    {{11, -90}, {14, -90}, {17, 90}, {8, -90}, {16, -90}, {15, -90}},  // NES
    {{8, 180}, {8, 0}, {5, 90}, {5, -90}, {10, -90}, {9, -90}},        // WE
    {{8, 180}, {17, 0}, {11, 180}, {14, 180}, {16, 180}, {15, 180}},   // WES
    {{17, 180}, {8, 0}, {14, 0}, {11, 0}, {16, 0}, {15, 0}},           // NWE
    {{17, 180}, {17, 0}, {17, 90}, {17, -90}, {19, 0}, {18, 0}},       // NWES
};

}  // namespace

bool ItemPipeOneWay::Interact(const ItemBase& item, float /*metaData*/) {
    if (facing.TurnWith(item)) Reroute();
    return false;
}

void ItemPipeOneWay::UpdateSelf() {
    const Look& look = kLooks[ConnectionKey::Find(GetSite(), GetTileType()).GetIndex()]
                             [static_cast<std::size_t>(facing.Get())];
    // The collider takes the outline of the picture that shows, so that a body meets the arms it sees.
    Reshape(*GetDefinition().altSprites[look.sprite]);
    GetObject().SetRotation(look.rotation);
}

void ItemPipeOneWay::Init() {
    facing.Bind(OwnFacing());
    BaseItemTransfer::Init();
}

}  // namespace brindlecot
