// Records as object graphs in the published MS-NRBF format.
//
// A record lists its fields in `void Describe(auto& f)`, which the engine's Fields accept as well. A field is a bool,
// a 32- or 64-bit integer, a float, a double, a text, another record, or a std::vector of these. A text that players
// read is listed as `f.Words(name, text)`, so that the baker asks for its translation.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/names.h"
#include "engine/core/strings.h"

namespace lk::Nrbf {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The name under which a record's class is stored; the format joins nested names with "+". May be specialised.
template <class T>
struct ClassName {
    static std::string Get() { return Strings::Replace(TypeName<T>(), "::", "+"); }
};

// The primitives have the format's own codes.
enum class Kind : std::uint8_t {
    Boolean = 1,
    Double = 6,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
    String = 18,
    Record,
    List
};

struct Type;

// A field, or an item of a list, in memory.
struct Slot {
    std::string_view name;
    const Type* type;
    void* value;
};

// What the reader and the writer know about a C++ type.
struct Type {
    Kind kind;
    std::string className;
    // The fields of a record or the items of a list.
    std::vector<Slot> (*slots)(void* value) = nullptr;
    // Lists only.
    const Type& (*item)() = nullptr;
    void (*resize)(void* list, size_t count) = nullptr;

    template <class T>
    static const Type& Of();
};

namespace detail {

struct SlotCollector {
    std::vector<Slot> slots;

    template <class T>
    void operator()(std::string_view name, T& value) {
        slots.push_back({name, &Type::Of<T>(), &value});
    }
    void Words(std::string_view name, std::string& value) { (*this)(name, value); }
};

// clang-format off
inline Type MakeType(bool*) { return {Kind::Boolean}; }
inline Type MakeType(std::int32_t*) { return {Kind::Int32}; }
inline Type MakeType(std::int64_t*) { return {Kind::Int64}; }
inline Type MakeType(float*) { return {Kind::Single}; }
inline Type MakeType(double*) { return {Kind::Double}; }
inline Type MakeType(std::string*) { return {Kind::String}; }
// clang-format on

template <class T>
Type MakeType(T*) {
    return {Kind::Record, ClassName<T>::Get(), [](void* record) {
                SlotCollector fields;
                static_cast<T*>(record)->Describe(fields);
                return std::move(fields.slots);
            }};
}

template <class T>
Type MakeType(std::vector<T>*) {
    return {Kind::List, "",
            [](void* list) {
                SlotCollector items;
                for (T& item : *static_cast<std::vector<T>*>(list)) items("", item);
                return std::move(items.slots);
            },
            Type::Of<T>, [](void* list, size_t count) { static_cast<std::vector<T>*>(list)->resize(count); }};
}

std::string WriteRoot(const Type& type, void* record);
bool ReadRoot(std::string_view bytes, const Type& type, void* record);

}  // namespace detail

template <class T>
const Type& Type::Of() {
    static const Type type = detail::MakeType(static_cast<T*>(nullptr));
    return type;
}

template <class T>
std::string Write(const T& record) {
    return detail::WriteRoot(Type::Of<T>(), const_cast<T*>(&record));
}

// None when the root is of another class. Members are matched by name: unknown ones are skipped, missing ones keep
// their defaults, and a null text or list is empty. Bytes that are cut short, refer to nothing, hold an object of a
// class that its field is not, or would unfold to far more than their size throw FormatError.
template <class T>
std::optional<T> Read(std::string_view bytes) {
    T record;
    if (!detail::ReadRoot(bytes, Type::Of<T>(), &record)) return std::nullopt;
    return record;
}

}  // namespace lk::Nrbf
