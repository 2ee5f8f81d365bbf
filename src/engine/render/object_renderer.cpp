/*
 * Keeps a list of owned materials parallel to the public one, so that OwnMaterial copies a shared
 * material and later hands back that same copy.
 */
#include "engine/render/object_renderer.h"

namespace lk {

void ObjectRenderer::Describe(Fields& f) {
    Drawable::Describe(f);
    f("materials", materials);
}

Asset<Material> ObjectRenderer::SharedMaterial(size_t index) const {
    return index < materials.size() ? materials[index] : nullptr;
}

Asset<Material> ObjectRenderer::OwnMaterial(size_t index) {
    const Asset<Material> current = SharedMaterial(index);
    // Null is tested first, because unowned slots in `mOwn` are null too and would match.
    if (!current || std::ranges::find(mOwn, current) == mOwn.end()) {
        SetMaterial(current ? current->Copy() : Material::Create(), index);
    }
    return materials[index];
}

void ObjectRenderer::SetMaterial(Asset<Material> material, size_t index) {
    materials.resize(std::max(materials.size(), index + 1));
    mOwn.resize(materials.size());
    materials[index] = mOwn[index] = std::move(material);
}

}  // namespace lk
