#pragma once

namespace brindlecot {

class Player;
class Scene;

/// Makes the player with the cameras that watch it, its skins, its health and hunger rows and the death
/// screen. The scene must already have its event bus, its world and its lighting.
Player& BuildPlayer(Scene& scene);

}  // namespace brindlecot
