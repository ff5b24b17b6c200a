#pragma once

#include "machines/hand/HandBlock.h"

namespace brindlecot {

/// The hand sieve. A tap with an item it knows puts one unit in; further taps, with anything in hand, work
/// it through, and the last throws out what was found.
class Sieve final : public HandBlock {
public:
    void Init() override;
    bool Interact(const ItemBase& item, float metaData) override;

private:
    [[nodiscard]] bool Load(const ItemBase& item, float metaData);
    void Advance();
    void Clear();
    void ShowContents() const;

    SavableSieve* record = nullptr;
};

}  // namespace brindlecot
