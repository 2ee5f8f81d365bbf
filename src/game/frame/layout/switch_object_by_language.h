// Shows those of its descendants whose names are marked with the game's language ("@en", "_en", "@zh", "_zh") and hides
// those marked with the other.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class SwitchObjectByLanguage : public Component {
public:
    static void setAllChildren(Ref<Node> parent);
    // The settings' language, as the pass reads it.
    static bool isChinese();

    // The descendant with that name and the language's marker.
    Ref<Node> GetTargetLanguageObject(const std::string& name) const;

    void OnCreate() override { setAllChildren(node); }
};

}  // namespace lk
