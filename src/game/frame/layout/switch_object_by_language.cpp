/*
 * Walks a whole subtree, switching nodes on or off by the language marker in their names, and
 * looks up a marked descendant by its unmarked name.
 */
#include "game/frame/layout/switch_object_by_language.h"

#include "engine/core/strings.h"
#include "game/frame/util/device.h"

namespace lk {

LK_COMPONENT(SwitchObjectByLanguage);

bool SwitchObjectByLanguage::isChinese() { return GameUtil::IsChinese(); }

void SwitchObjectByLanguage::setAllChildren(Ref<Node> parent) {
    if (!parent) return;
    for (const Ref<Node> child : parent->Children()) {
        // Of several markers in one name, the last of this list wins.
        for (const std::string_view marker : {"@en", "@zh", "_en", "_zh"}) {
            // With Chinese set, "Title_zh" is shown and "Title_en" hidden. A marker counts
            // anywhere in the name, and unmarked nodes keep their state.
            if (Strings::Contains(child->name, marker)) child->SetActive(marker.ends_with("zh") == isChinese());
        }
        setAllChildren(child);
    }
}

Ref<Node> SwitchObjectByLanguage::GetTargetLanguageObject(const std::string& name) const {
    const char* language = isChinese() ? "zh" : "en";
    const Ref<Node> found = node->FindDeep(name + "@" + language);
    // The "_" form is tried only when no "@" form exists.
    return found ? found : node->FindDeep(name + "_" + language);
}

}  // namespace lk
