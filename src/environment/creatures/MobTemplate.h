#pragma once

#include <string_view>

#include "environment/LightController.h"

namespace brindlecot {

class Animator;
struct Sprite;

/// A kind of creature. Distances are in cells, from the middle of its body.
struct MobTemplate {
    /// Makes the jointed figure under `object`, gives the animator its states, and returns the figure's
    /// parts.
    using FigureBuilder = LightController::BodyParts (*)(SceneObject& object, Animator& animator,
                                                         const Sprite* weapon);

    /// Also the name of its loot list, and the last word of the statistic of its kills.
    std::string_view name;

    /// Begins the names of its sounds.
    std::string_view voice;

    FigureBuilder buildFigure;

    /// One spawn attempt in this many draws it.
    int amount = 1;

    /// Cells of head room that it needs.
    int height = 2;

    std::string_view weapon;
    float meleeDamage = 1;
    float maxMobHealth = 10;
    float m_MaxSpeed = 7;
    float m_JumpForce = 150;
    float detectionRadius = 10;
    bool burnInSunLight = true;
};

}  // namespace brindlecot
