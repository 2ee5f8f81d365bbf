// The corners of flat rectangles, for draw lists.
#pragma once

#include <array>

#include "engine/render/draw_list.h"

namespace lk {

// `area` lies in the xy plane of `placement`.
inline std::array<FlatVertex, 4> QuadOf(const Mat4& placement, Rect area, Rect uv = {0, 0, 1, 1}, Color color = {}) {
    const auto corner = [&](Vec2 share) {
        const Vec4 local(area.Min() + area.Size() * share, 0, 1);
        return FlatVertex{Vec3(placement * local), uv.Min() + uv.Size() * share, color};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

}  // namespace lk
