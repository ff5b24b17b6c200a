#pragma once

namespace brindlecot {

class Scene;

/// Fills a survival, creative or tutorial scene, and wires the lower folders to the higher ones.
void BuildWorldScene(Scene& scene);

}  // namespace brindlecot
