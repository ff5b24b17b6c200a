#pragma once

namespace brindlecot {

/// Gives a manager its static `instance`: the newest one made unless it keeps the first, or null when that
/// one is gone.
template <class T>
class Singleton {
public:
    static inline T* instance = nullptr;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    enum class Keep { Newest, First };

    /// Takes the manager itself: `WorldManager() : Singleton(this) {}`.
    explicit Singleton(T* manager, Keep keep = Keep::Newest) : manager(manager) {
        if (keep == Keep::Newest || !instance) instance = manager;
    }

    ~Singleton() {
        if (instance == manager) instance = nullptr;
    }

private:
    T* manager;
};

}  // namespace brindlecot
