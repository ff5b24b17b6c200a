#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace brindlecot {

/// Memory for many objects of one type, taken from the heap in growing batches. Objects never move.
/// The owner destroys every object it created before the pool goes.
template <typename T>
class NodePool {
public:
    template <typename... Args>
    [[nodiscard]] T* Create(Args&&... args) {
        if (!firstFree) Grow();
        Slot* slot = std::exchange(firstFree, firstFree->nextFree);
        return std::construct_at(&slot->object, std::forward<Args>(args)...);
    }

    void Destroy(T* object) {
        std::destroy_at(object);
        Release(reinterpret_cast<Slot*>(object));
    }

    void Swap(NodePool& other) noexcept {
        batches.swap(other.batches);
        std::swap(firstFree, other.firstFree);
    }

private:
    union Slot {
        Slot() {}
        ~Slot() {}
        Slot* nextFree;
        T object;
    };

    static constexpr std::size_t kMostDoublings = 9;

    void Grow() {
        const std::size_t count = std::size_t{2} << std::min(batches.size(), kMostDoublings);
        Slot* batch = batches.emplace_back(std::make_unique<Slot[]>(count)).get();
        for (std::size_t index = count; index-- > 0;) Release(batch + index);
    }

    void Release(Slot* slot) { slot->nextFree = std::exchange(firstFree, slot); }

    std::vector<std::unique_ptr<Slot[]>> batches;
    Slot* firstFree = nullptr;
};

}  // namespace brindlecot
