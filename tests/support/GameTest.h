#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "support/Sandbox.h"

namespace brindlecot {

/// Builds a small world in the real game, runs it, and looks at what a player would see.
class GameTest : public testing::Test, public Sandbox {
public:
    using Sandbox::Run;
};

/// A GameTest that begins in Sandbox::FlatWorld.
class FlatWorldTest : public GameTest {
protected:
    FlatWorldTest() { StartFlatWorld(); }
};

MATCHER_P2(Stack, name, amount, fmt::format("is {} x {}", amount, name)) {
    return arg.item->itemName == name && arg.amount == amount;
}

inline void PrintTo(const ItemAndAmount& stack, std::ostream* out) {
    *out << stack.amount << " x \"" << stack.item->itemName << '"';
}

}  // namespace brindlecot
