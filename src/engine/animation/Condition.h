#pragma once

#include <string>

namespace brindlecot {

/// A test of one of an animator's parameters. A flag or trigger counts as 1 when set, and as 0 when not.
struct Condition {
    std::string parameter;
    bool above = true;
    float threshold = 0;

    static Condition Above(std::string name, float value) { return {std::move(name), true, value}; }
    static Condition AtMost(std::string name, float value) { return {std::move(name), false, value}; }
    static Condition IsSet(std::string name) { return Above(std::move(name), 0); }
    static Condition IsClear(std::string name) { return AtMost(std::move(name), 0); }
};

}  // namespace brindlecot
