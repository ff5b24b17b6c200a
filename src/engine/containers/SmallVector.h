#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

namespace brindlecot {

/// A sequence of default-made values whose size is set as a whole. Up to N of them lie inside the object, so
/// that the few slots of a pipe or a machine are read with the block that owns them.
template <typename T, std::size_t N>
class SmallVector {
public:
    explicit SmallVector(std::size_t count = 0) { assign(count, T{}); }
    SmallVector(const SmallVector& other) { *this = other; }
    SmallVector& operator=(const SmallVector& other) {
        if (this != &other) {
            Resize(other.size());
            std::ranges::copy(other, begin());
        }
        return *this;
    }

    void assign(std::size_t count, const T& value) {
        Resize(count);
        std::ranges::fill(*this, value);
    }

    std::size_t size() const { return count; }
    T* data() { return count > N ? heap.get() : local.data(); }
    const T* data() const { return count > N ? heap.get() : local.data(); }
    T* begin() { return data(); }
    T* end() { return data() + count; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + count; }
    T& operator[](std::size_t index) { return data()[index]; }
    const T& operator[](std::size_t index) const { return data()[index]; }

private:
    void Resize(std::size_t newCount) {
        heap = newCount > N ? std::make_unique<T[]>(newCount) : nullptr;
        count = newCount;
    }

    std::size_t count = 0;
    std::array<T, N> local{};
    std::unique_ptr<T[]> heap;
};

}  // namespace brindlecot
