// Makes things shine for a moment, to show what a tap hit or what wants attention. Objects are registered under a key:
// the name of a spot or of a tea piece, any other text, or their own identity.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/sceno_singleton.h"
#include "game/restaurant/simulation/kinds.h"

namespace lk {

struct HighlightKey {
    HighlightKey(const char* name) : text(name) {}
    HighlightKey(ChefToPosName spot) : text(EnumName(spot)) {}
    HighlightKey(TeaPice piece) : text(EnumName(piece)) {}
    HighlightKey(Ref<Node> object) : text(object ? std::to_string(object->InstanceId()) : "") {}

    std::string text;
};

class WhiteLightManager : public ScenoSingleton<WhiteLightManager> {
public:
    static constexpr Color kNoTint{0, 0, 0, 0};
    // How long something shines after a tap on it.
    static constexpr float kTapSeconds = 0.5f;
    // The properties of the shaders that shine, and of a model's cut-out look.
    static constexpr std::string_view ShinyFreq = "_ShinyFreq", BaseColor = "_BaseColor", BaseMap = "_BaseMap",
                                      Cull = "_Cull", AlphaClip = "_AlphaClip", Cutoff = "_Cutoff",
                                      Surface = "_Surface";
    // The resting tint, to which every flash returns.
    static constexpr Color OriColor{1, 1, 1, 1};

    // A model can be given its texture at the same time.
    void AddObjectToMap(const HighlightKey& key, Ref<Node> object, const std::string& modelTexture = {});
    void AddObjectToMap(Ref<Node> object) { AddObjectToMap(object, object); }
    void RemoveObjectFromMap(const HighlightKey& key) { mWhiteLight.erase(key.text); }
    void ClearMap() { mWhiteLight.clear(); }

    // A flash of something that shines already starts its time anew.
    void ShowWhiteLight(const HighlightKey& key, float seconds, Color tint = kNoTint);
    // Ends every flash.
    void ResetAllObjectToInitStatus();

private:
    void SwapMaterial(Ref<Node> object, const std::string& modelTexture);

    std::map<std::string, std::vector<Ref<Node>>> mWhiteLight;
};

}  // namespace lk
