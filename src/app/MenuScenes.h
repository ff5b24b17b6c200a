/*
 * Declares the builders that fill the launch and menu scenes.
 */
#pragma once

namespace brindlecot {

class Scene;

void BuildLaunchScene(Scene& scene);
void BuildMenuScene(Scene& scene);

}  // namespace brindlecot
