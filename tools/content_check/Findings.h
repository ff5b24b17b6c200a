/*
 * Turns failed expectations into lines of one form, in the order in which they are noted. Nothing
 * is thrown, so a check can go on after a fault and use the returned bool to skip steps that rely
 * on what failed.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/DataManager.h"

namespace brindlecot {

/// Collects the faults that the checks find.
class Findings {
public:
    // Keeps a reference, so `data` must outlive this object.
    explicit Findings(const DataManager& data) : data(data) {}

    /// Notes a fault unless `holds`; returns `holds`.
    bool Expect(bool holds, std::string_view file, std::string_view entry, std::string_view expected) {
        if (!holds) faults.push_back(fmt::format("{}: \"{}\": expected {}", file, entry, expected));
        return holds;
    }

    bool Expect(bool holds, const ItemBase& item, std::string_view expected) {
        return Expect(holds, data.GetFileOf(item), item.itemName, expected);
    }

    const std::vector<std::string>& GetFaults() const { return faults; }

private:
    const DataManager& data;
    std::vector<std::string> faults;
};

}  // namespace brindlecot
