/*
 * Gives each test its own engine and folder, and moves time on only by running whole frames, so
 * nothing waits on the wall clock.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/SceneManager.h"

namespace brindlecot {

using namespace std::chrono_literals;

/// A bare headless engine with a data folder of its own.
class EngineTest : public testing::Test {
protected:
    SceneObject& CreateObject(std::string name = "Object", Vec2 position = {}) {
        return engine.GetScenes().GetPersistentScene().CreateObject(std::move(name), position);
    }

    void RunFrames(long count) {
        for (long i = 0; i < count; ++i) engine.RunFrame();
    }

    // Rounds to the nearest whole frame; a time under half a frame runs none.
    void Run(std::chrono::duration<double> time) {
        RunFrames(std::lround(time.count() / Clock::kFrameLength));
    }

    EngineConfig MakeConfig() const {
        EngineConfig config;
        config.KeepEverythingIn(folder.GetPath());
        return config;
    }

    // Must stay above the engine: MakeConfig reads its path, and it must outlive the engine.
    TemporaryFolder folder;
    Engine engine{MakeConfig()};
};

}  // namespace brindlecot
