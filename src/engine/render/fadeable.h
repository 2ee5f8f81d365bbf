// A component whose opacity an animation can set.
#pragma once

namespace lk {

class Fadeable {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadeable() = default;
};

}  // namespace lk
