// Sets one sorting layer and order on all sprites, meshes and particles under its node.
#pragma once

#include "engine/render/drawable.h"

namespace lk {

class SortLayerHelperScript : public Component {
public:
    // Those found last.
    std::vector<Ref<Drawable>> renderers;
    // Applies the stored sorting when it is created, and again when it starts.
    bool autoSet = false;

    const std::string& LayerName() const { return layerName; }
    // Looks for the renderers anew.
    void SetLayerName(std::string name);
    int LayerValue() const { return layerValue; }
    // Reaches only the renderers that were found before.
    void SetLayerValue(int order);

    void Describe(Fields& f) override;
    void OnCreate() override { OnStart(); }
    void OnStart() override;

private:
    std::string layerName;
    int layerValue = 0;
};

}  // namespace lk
