// The names of types and of enumeration values as text, taken from the compiler so that no list can drift.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace lk {

namespace detail {

constexpr std::string_view TemplateArgument(std::string_view signature) {
    const size_t start = signature.find("= ") + 2;
    return signature.substr(start, signature.size() - 1 - start);
}

template <auto Value>
constexpr std::string_view ValueName() {
    const std::string_view name = TemplateArgument(__PRETTY_FUNCTION__);
    const bool isCastNumber = name.back() >= '0' && name.back() <= '9' && name.find_last_of(":)") == name.rfind(')');
    return isCastNumber ? std::string_view{} : name.substr(name.rfind(':') + 1);
}

template <class E>
inline constexpr auto kValueNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{ValueName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, 48>{});

}  // namespace detail

// "Player" for lk::Player, "Ondrel::DragManager" for lk::Ondrel::DragManager.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view name = detail::TemplateArgument(__PRETTY_FUNCTION__);
    return name.starts_with("lk::") ? name.substr(4) : name;
}

// For scoped enumerations with values from 0 to 47; any other value has the name "".
template <class E>
    requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < detail::kValueNames<E>.size() ? detail::kValueNames<E>[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (size_t i = 0; i < detail::kValueNames<E>.size() && !name.empty(); ++i) {
        if (detail::kValueNames<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace lk
