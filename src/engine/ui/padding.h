// Room inside the edges of a rectangle. Stored as [left, bottom, right, top], or one number for all.
#pragma once

#include "engine/scene/fields.h"

namespace lk {

struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
    bool operator==(const Padding&) const = default;
};

template <>
struct FieldCodec<Padding> {
    static void Read(Padding& value, const FieldReader& in) {
        Vec4 sides;
        FieldCodec<Vec4>::Read(sides, in);
        value = {sides.x, sides.y, sides.z, sides.w};
    }
};

}  // namespace lk
