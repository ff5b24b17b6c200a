#pragma once

namespace brindlecot {

/// Tells the physics which object layers meet in a world.
void SetUpLayerContacts();

}  // namespace brindlecot
