#pragma once

#include "engine/Engine.h"
#include "services/Services.h"

namespace brindlecot {

/// The whole game: the engine, the services, the scenes and the managers that outlive them. Its first frame
/// loads the launch scene.
class App {
public:
    /// Throws AssetError when the packaged resources are broken or no window can be opened.
    explicit App(EngineConfig config);

    /// Runs frames in real time until the app quits.
    void Run();

private:
    Engine engine;
    Services services;
};

}  // namespace brindlecot
