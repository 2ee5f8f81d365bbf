// How a draw list takes a model. A triangle that faces the viewer is part of the surface, and one that faces away is
// part of the outline, which is the inside of a slightly grown copy. Sorting them here, and not on the device, sends
// each triangle once and lets the outlines of many models share a draw call.
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace lk {

namespace {

using Indices = std::span<const std::uint32_t>;

// A line thinner than a pixel would break up into dots.
constexpr float kThinnestOutline = 1.1f;

// Appends the triangles that turn the given way on the screen: 1 is counter-clockwise. `placeOf` an index is in clip
// space; `shift` is added to the indices that are kept.
template <class PlaceOf>
void KeepTurning(float way, Indices indices, PlaceOf placeOf, std::uint32_t shift, std::vector<std::uint32_t>& kept) {
    const auto corner = [&](std::uint32_t index) {
        const Vec4& place = placeOf(index);
        return Vec3(place.x, place.y, place.w);
    };
    size_t count = kept.size();
    kept.resize(count + indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = corner(indices[i]), b = corner(indices[i + 1]), c = corner(indices[i + 2]);
        // Written in any case, since a branch here could not be predicted.
        for (size_t k = 0; k < 3; ++k) kept[count + k] = indices[i + k] + shift;
        count += way * glm::dot(a, glm::cross(b - a, c - a)) > 0 ? 3 : 0;
    }
    kept.resize(count);
}

}  // namespace

struct DrawList::Projected {
    std::span<const MeshVertex> vertices;
    Mat4 toClip;
    // The way in which its front faces turn.
    float front;
    std::vector<Vec4> places;
};

void DrawList::AddModel(const Model& model) {
    const float handedness = glm::determinant(glm::mat3(model.placement));
    if (handedness == 0) return;
    const Mesh& mesh = *model.mesh;
    Projected seen{model.vertices.empty() ? mesh.vertices : model.vertices, mViewProjection * model.placement,
                   glm::sign(handedness)};
    seen.places.reserve(seen.vertices.size());
    for (const MeshVertex& vertex : seen.vertices) seen.places.push_back(seen.toClip * Vec4(vertex.position, 1));

    Surface surface{model};
    std::vector<std::pair<const Material*, Indices>> outlined;
    for (size_t i = 0; i < std::min(model.materials.size(), mesh.parts.size()); ++i) {
        const Material* material = model.materials[i].get();
        const Indices all = Indices(mesh.indices).subspan(mesh.parts[i].firstIndex, mesh.parts[i].indexCount);
        if (!material || all.empty()) continue;
        std::vector<std::uint32_t>& shown = surface.parts.emplace_back(Surface::Part{material}).indices;
        const auto placeOf = [&](std::uint32_t index) -> const Vec4& { return seen.places[index]; };
        material->twoSided ? shown.assign(all.begin(), all.end()) : KeepTurning(seen.front, all, placeOf, 0, shown);
        if (material->outline > 0) outlined.emplace_back(material, all);
    }

    const bool isOpaque = std::ranges::all_of(surface.parts, &Material::IsOpaque, &Surface::Part::material);
    mCommands.insert(mCommands.end() - (isOpaque && OpenOutline() ? 1 : 0), std::move(surface));
    for (const auto& [material, indices] : outlined) AddOutline(seen, *material, indices);
}

DrawList::Outline* DrawList::OpenOutline() {
    Outline* last = mCommands.empty() ? nullptr : std::get_if<Outline>(&mCommands.back());
    return last && !last->cutout ? last : nullptr;
}

DrawList::Outline& DrawList::OutlineFor(const Material& material) {
    Outline* open = OpenOutline();
    if (open && !material.IsCutout()) return *open;
    const Outline fresh{material.IsCutout() ? &material : nullptr};
    return std::get<Outline>(*mCommands.insert(mCommands.end() - (open ? 1 : 0), fresh));
}

void DrawList::AddOutline(const Projected& seen, const Material& material, Indices indices) {
    Outline& outline = OutlineFor(material);
    const auto [first, last] = std::ranges::minmax(indices);
    const auto shift = static_cast<std::uint32_t>(outline.vertices.size()) - first;
    // Grown by hand, since resizing would first clear what the loop below writes.
    const size_t needed = outline.vertices.size() + (last - first + 1);
    if (outline.vertices.capacity() < needed)
        outline.vertices.reserve(std::max(needed, 2 * outline.vertices.capacity()));

    const Mat4 toClip = seen.toClip;
    const float pixelsInAUnit = glm::length(Vec3(toClip[0].y, toClip[1].y, toClip[2].y)) * mPixelHeight / 2;
    const float thinnest = kThinnestOutline / pixelsInAUnit;
    for (std::uint32_t i = first; i <= last; ++i) {
        const MeshVertex& vertex = seen.vertices[i];
        // Bones may have scaled the hull's direction, down to nothing where they hide a part.
        const float hullLength = std::max(glm::length(vertex.hull), 0.5f);
        const float width = std::max(material.outline, thinnest * seen.places[i].w / hullLength);
        outline.vertices.push_back({seen.places[i] + toClip * Vec4(vertex.hull * width, 0), vertex.uv});
    }
    const auto placeOf = [&](std::uint32_t index) -> const Vec4& { return outline.vertices[index + shift].place; };
    KeepTurning(-seen.front, indices, placeOf, shift, outline.indices);
}

}  // namespace lk
