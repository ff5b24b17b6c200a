#pragma once

namespace brindlecot {

/// Gives a manager its static `instance`: the newest one made, or null when that one is gone.
template <class T>
class Singleton {
public:
    static inline T* instance = nullptr;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    /// Takes the manager itself: `WorldManager() : Singleton(this) {}`.
    explicit Singleton(T* manager) : manager(manager) { instance = manager; }

    ~Singleton() {
        if (instance == manager) instance = nullptr;
    }

private:
    T* manager;
};

}  // namespace brindlecot
