/*
 * Creation only asks for the first-frame call, which then makes width times height child objects.
 * The template runs last on each copy, so whatever it sets wins over the position and layer given
 * before it.
 */
#include "world/TestWorld.h"

#include "core/Layers.h"
#include "engine/math/Cell.h"
#include "engine/platform/Log.h"

namespace brindlecot {

TestWorld::TestWorld(Template grassTemplate)
    : Singleton(this, Keep::First), grassTemplate(std::move(grassTemplate)) {}

void TestWorld::OnCreate() {
    if (instance != this) Log::Error("More thane one worldspawner in scene");
    Request(Call::FirstFrame);
}

void TestWorld::GenerateMap() {
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            SceneObject& copy = GetObject().CreateChild("Grass");
            copy.SetPosition(offset + Cell{column, row}.Centre());
            copy.SetLayer(kShadeLayer);
            grassTemplate(copy);
        }
    }
}

}  // namespace brindlecot
