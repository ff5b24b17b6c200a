#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/containers/NodePool.h"

namespace brindlecot {

/// A hash table that is walked in insertion order. Finding, adding and erasing take constant time, and
/// an entry never moves: references and iterators to it stay valid until that very entry is erased.
/// A walk visits the entries added during it. An empty table allocates nothing.
template <typename Key, typename Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    /// Text keys are looked up without building a string.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

private:
    struct Node {
        template <typename... Args>
        explicit Node(KeyView key, Args&&... args)
            : entry(std::piecewise_construct, std::forward_as_tuple(key),
                    std::forward_as_tuple(std::forward<Args>(args)...)) {}

        value_type entry;
        Node* previous = nullptr;
        Node* next = nullptr;
        Node* nextInBucket = nullptr;
    };

    template <typename Entry>
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;

        Entry& operator*() const { return node->entry; }
        Entry* operator->() const { return &node->entry; }
        Iterator& operator++() { return *this = {node->next}; }
        Iterator operator++(int) { return {std::exchange(node, node->next)}; }
        bool operator==(const Iterator&) const = default;

        Node* node = nullptr;
    };

public:
    using iterator = Iterator<value_type>;
    using const_iterator = Iterator<const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { SetAll(entries); }
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&& other) noexcept { Swap(other); }
    OrderedMap& operator=(OrderedMap other) noexcept {
        Swap(other);
        return *this;
    }
    ~OrderedMap() {
        while (first) pool.Destroy(std::exchange(first, first->next));
    }

    iterator begin() { return {first}; }
    iterator end() { return {}; }
    const_iterator begin() const { return {first}; }
    const_iterator end() const { return {}; }
    [[nodiscard]] std::size_t size() const { return count; }
    [[nodiscard]] bool empty() const { return count == 0; }

    /// Null when the key has no entry.
    [[nodiscard]] Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    [[nodiscard]] const Value* Find(KeyView key) const {
        Node* node = empty() ? nullptr : buckets[BucketOf(key)];
        while (node && node->entry.first != key) node = node->nextInBucket;
        return node ? &node->entry.second : nullptr;
    }
    [[nodiscard]] bool Contains(KeyView key) const { return Find(key) != nullptr; }

    /// The key's value; when it has none, one is made from `args` and put last.
    template <typename... Args>
    Value& FindOrAdd(KeyView key, Args&&... args) {
        if (Value* found = Find(key)) return *found;
        return Append(pool.Create(key, std::forward<Args>(args)...));
    }
    Value& operator[](KeyView key) { return FindOrAdd(key); }

    /// Adds the entry, or replaces its value and leaves it in its place.
    Value& Set(KeyView key, Value value) {
        if (Value* found = Find(key)) return *found = std::move(value);
        return Append(pool.Create(key, std::move(value)));
    }

    /// Tells whether there was an entry.
    bool Erase(KeyView key) {
        if (empty()) return false;
        Node** link = &buckets[BucketOf(key)];
        while (*link && (*link)->entry.first != key) link = &(*link)->nextInBucket;
        if (!*link) return false;
        Remove(std::exchange(*link, (*link)->nextInBucket));
        return true;
    }

    void Clear() { *this = OrderedMap(); }

    /// Equal tables hold equal entries in the same order.
    bool operator==(const OrderedMap& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    static constexpr std::size_t kFewestBuckets = 8;
    /// 2^64 over the golden ratio: multiplying by it spreads a weak hash over the high bits.
    static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;

    std::size_t BucketOf(KeyView key) const {
        const int shift = std::countl_zero(std::uint64_t{buckets.size() - 1});
        return (std::uint64_t{std::hash<KeyView>{}(key)} * kSpread) >> shift;
    }

    Value& Append(Node* node) {
        if (++count > buckets.size()) GrowBuckets();
        node->previous = std::exchange(last, node);
        (node->previous ? node->previous->next : first) = node;
        PutInBucket(node);
        return node->entry.second;
    }

    void Remove(Node* node) {
        (node->previous ? node->previous->next : first) = node->next;
        (node->next ? node->next->previous : last) = node->previous;
        --count;
        pool.Destroy(node);
    }

    void GrowBuckets() {
        buckets.assign(std::max(kFewestBuckets, buckets.size() * 2), nullptr);
        for (Node* node = first; node; node = node->next) PutInBucket(node);
    }

    void PutInBucket(Node* node) {
        node->nextInBucket = std::exchange(buckets[BucketOf(node->entry.first)], node);
    }

    void SetAll(const auto& entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    void Swap(OrderedMap& other) noexcept {
        pool.Swap(other.pool);
        buckets.swap(other.buckets);
        std::swap(first, other.first);
        std::swap(last, other.last);
        std::swap(count, other.count);
    }

    NodePool<Node> pool;
    std::vector<Node*> buckets;
    Node* first = nullptr;
    Node* last = nullptr;
    std::size_t count = 0;
};

}  // namespace brindlecot
