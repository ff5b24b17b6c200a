#pragma once

namespace brindlecot {

class GameService;

/// Tells the game service the names and pictures of the definitions' achievements and leaderboards.
void RegisterListings(GameService& service);

}  // namespace brindlecot
