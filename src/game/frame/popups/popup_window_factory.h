// Makes popups from their blueprints, which it knows by the popup's class name.
//
//     if (const auto tip = PopupWindowFactory::Create<LeaveTip>()) tip->Show();
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk::PopupWindowFactory {

// "" for a class that is not registered.
std::string_view PathOf(std::string_view typeName);
// One that has begun to close does not count.
bool IsOpen(std::string_view typeName);

// The popup is not yet shown; it is empty, and a fault, when its blueprint does not load. The default parent is the
// page's popup root. By name, the caller need not know the class.
Ref<PopupWindowBase> Create(std::string_view typeName, std::string_view path = "", Ref<Node> parent = {});

template <class T>
Ref<T> Create(std::string_view path = "", Ref<Node> parent = {}) {
    return Create(TypeName<T>(), path, parent).template As<T>();
}

// Creates it and shows it on the usual layer.
Ref<PopupWindowBase> Open(std::string_view typeName);

template <class T>
Ref<T> Open() {
    return Open(TypeName<T>()).template As<T>();
}

}  // namespace lk::PopupWindowFactory
