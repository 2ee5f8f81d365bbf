// Makes popups from their blueprints, which it knows by the popup's class name.
//
//     if (const auto tip = PopupWindowFactory::Create<LeaveTip>()) tip->Show();
#pragma once

#include "engine/core/ordered_map.h"
#include "game/frame/popups/popup_window_base.h"

namespace lk {

class PopupWindowFactory {
public:
    // Its first use fills the registry.
    static PopupWindowFactory& Instance();

    // "" for a class that is not registered.
    static std::string_view PathOf(std::string_view typeName);
    // One that has begun to close does not count.
    static bool IsOpen(std::string_view typeName);

    // The popup is not yet shown; it is empty, and a fault, when its blueprint does not load. The default parent is the
    // page's popup root. By name, the caller need not know the class.
    static Ref<PopupWindowBase> Create(std::string_view typeName, std::string_view path = "", Ref<Node> parent = {});

    template <class T>
    static Ref<T> Create(std::string_view path = "", Ref<Node> parent = {}) {
        return Create(TypeName<T>(), path, parent).template As<T>();
    }

    // Creates it and shows it on the usual layer.
    static Ref<PopupWindowBase> Open(std::string_view typeName);

    template <class T>
    static Ref<T> Open() {
        return Open(TypeName<T>()).template As<T>();
    }

    // The registry: every popup of the game with its blueprint, filled once.
    static void Register();
    template <class T>
    static void AddBlueprint(std::string_view path) {
        AddBlueprint(TypeName<T>(), path);
    }
    // Most popups live in the layers above this one, which register them by their class names.
    static void AddBlueprint(std::string_view typeName, std::string_view path);

private:
    PopupWindowFactory() { Register(); }

    static inline OrderedMap<std::string, std::string> blueprintMap;
    static inline bool init = false;
};

}  // namespace lk
