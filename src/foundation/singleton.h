// The base of a plain class with one instance, which is made on first use.
#pragma once

#include <memory>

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
    // Does not call Dispose.
    static void Release() { sInstance.reset(); }

    virtual void Init() {}
    virtual void Dispose() = 0;

private:
    static inline std::unique_ptr<T> sInstance;
};

}  // namespace lk
