#include "engine/render/draw_order.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scenes.h"

namespace lk {

namespace {

struct Entry {
    Sorting sorting;
    bool blended;
    // Ascends in the order of drawing: opaque things go from near to far, so that less is painted over.
    float distance;
    size_t hierarchyIndex;
    Ref<Drawable> drawable;

    auto Key() const { return std::tie(sorting, blended, distance, hierarchyIndex); }
};

std::vector<Entry> Gather(const Camera& camera) {
    const Vec3 eye = camera.node->Position(), forward = camera.node->Forward();
    std::vector<Entry> entries;
    const auto gather = [&](Node& node) {
        for (Component* component : node.ComponentsView()) {
            auto* drawable = dynamic_cast<Drawable*>(component);
            if (!drawable || !drawable->IsActiveAndEnabled() || !drawable->IsSeenBy(camera)) continue;
            const float distance = glm::dot(node.Position() - eye, forward);
            if (std::isnan(distance)) continue;
            const bool blended = !drawable->IsOpaque();
            entries.push_back({drawable->sorting, blended, blended ? -distance : distance, entries.size(), drawable});
        }
    };
    for (const Ref<Node> root : Scenes::Roots()) {
        if (root->IsActive()) root->Visit(Search::Active, gather);
    }
    return entries;
}

void Sort(std::vector<Entry>& entries) {
    // Things in one plane differ by rounding alone, which must not decide between them.
    constexpr float kSameDistance = 1e-3f;
    std::ranges::sort(entries, {}, &Entry::Key);
    for (size_t i = 1; i < entries.size(); ++i) {
        const float before = entries[i - 1].distance;
        if (std::abs(entries[i].distance - before) < kSameDistance) entries[i].distance = before;
    }
    std::ranges::sort(entries, {}, &Entry::Key);
}

}  // namespace

DrawList ListWhatIsSeen(const Camera& camera, float pixelHeight) {
    Animator::ApplyChangedPoses();
    std::vector<Entry> entries = Gather(camera);
    Sort(entries);

    DrawList list(camera.ViewProjection(), pixelHeight);
    SortingLayer layer = SortingLayer::Default;
    for (const Entry& entry : entries) {
        // A model in a popup never cuts through one on the page behind.
        const bool isNewLayer = std::exchange(layer, entry.sorting.layer) != entry.sorting.layer;
        if (isNewLayer && layer >= SortingLayer::PopupUI1) list.AddClearDepth();
        Faults::Guard([&] { entry.drawable->Draw(list, camera); });
    }
    return list;
}

}  // namespace lk
