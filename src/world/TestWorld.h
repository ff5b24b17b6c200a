#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"

namespace brindlecot {

/// A development aid that fills a rectangle with copies of one thing, outside the grid.
class TestWorld final : public Component, public Singleton<TestWorld> {
public:
    /// Makes an empty object into one copy.
    using Template = std::function<void(SceneObject&)>;

    explicit TestWorld(Template grassTemplate);

    void GenerateMap();

    int width = 10;
    int height = 10;
    Vec2 offset;

private:
    void OnCreate() override;
    void OnFirstFrame() override { GenerateMap(); }

    Template grassTemplate;
};

}  // namespace brindlecot
