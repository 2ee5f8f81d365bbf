// The base of a plain class with one instance, which is made on first use.
#pragma once

#include <memory>
#include <vector>

namespace lk {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!sInstance) {
            sInstance = std::make_unique<T>();
            sInstance->Init();
        }
        return *sInstance;
    }
    // Forgets the instance, so that the next use makes a new one. It does not call Dispose, and it does not delete
    // the old one either: whoever still holds it may go on using it, so it lasts to the end of the process.
    static void Release() {
        if (sInstance) sReleased.push_back(std::move(sInstance));
    }

    virtual void Init() {}
    virtual void Dispose() = 0;

private:
    static inline std::unique_ptr<T> sInstance;
    static inline std::vector<std::unique_ptr<T>> sReleased;
};

}  // namespace lk
