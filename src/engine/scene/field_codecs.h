// How each kind of field is read, copied and written. Included by fields.h.
#pragma once

#include "engine/scene/fields.h"

namespace lk {

namespace detail {

void WriteBool(Json& out, bool value);
void WriteInteger(Json& out, std::int64_t value);
void WriteNumber(Json& out, double value);
void WriteNumber(Json& out, float value);
void WriteText(Json& out, std::string_view value);
void WriteList(Json& out, size_t count, const std::function<void(size_t, Json&)>& item);
std::string DumpRecord(const Fields& fields);
bool ParseRecord(std::string_view text, const Fields& fields);

// A codec with a Copy gets the map, so that Refs inside the value can be pointed into the clone.
// Other types are plainly assigned.
template <class T>
void CopyField(T& to, T& from, const CloneMap& map) {
    if constexpr (requires { FieldCodec<T>::Copy(to, from, map); }) {
        FieldCodec<T>::Copy(to, from, map);
    } else {
        to = from;
    }
}

template <class T>
void WriteField(T& value, Json& out) {
    if constexpr (requires { FieldCodec<T>::Write(value, out); }) {
        FieldCodec<T>::Write(value, out);
    } else {
        // Thrown at run time because Fields::operator() builds a write function for every field it
        // lists, even in records that are never saved. A compile-time check would rule out any
        // record with a Ref or a Curve.
        throw ContentError(std::string(TypeName<T>()) + " cannot be written as JSON");
    }
}

}  // namespace detail

// Without this specialisation bool would match the std::integral codec below, whose std::in_range
// does not accept it.
template <>
struct FieldCodec<bool> {
    static void Read(bool& value, const FieldReader& in) { value = in.Bool(); }
    static void Write(bool value, Json& out) { detail::WriteBool(out, value); }
};

template <std::integral T>
struct FieldCodec<T> {
    static void Read(T& value, const FieldReader& in) {
        // Tested before the cast, which would wrap: 300 for a std::uint8_t field fails here
        // instead of becoming 44, and so does a negative number for an unsigned field.
        if (!std::in_range<T>(in.Integer())) in.Fail("a smaller number");
        value = static_cast<T>(in.Integer());
    }
    static void Write(T value, Json& out) { detail::WriteInteger(out, static_cast<std::int64_t>(value)); }
};

template <std::floating_point T>
struct FieldCodec<T> {
    static void Read(T& value, const FieldReader& in) { value = static_cast<T>(in.Number()); }
    static void Write(T value, Json& out) { detail::WriteNumber(out, value); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& value, const FieldReader& in) { value = in.Text(); }
    static void Write(const std::string& value, Json& out) { detail::WriteText(out, value); }
};

// Content names the value; saved JSON holds its number.
template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Read(E& value, const FieldReader& in) {
        // Both branches meet as an optional: a number is cast straight to E, while ParseEnum can
        // come back empty for a name, which then fails.
        const auto parsed = in.IsNumber() ? static_cast<E>(in.Integer()) : ParseEnum<E>(in.Text());
        if (!parsed) in.Fail(TypeName<E>());
        value = *parsed;
    }
    static void Write(E value, Json& out) { detail::WriteInteger(out, static_cast<std::int64_t>(value)); }
};

// One number stands for all components, and a third component may be left out.
template <int N>
struct FieldCodec<glm::vec<N, float>> {
    static void Read(glm::vec<N, float>& value, const FieldReader& in) {
        if (in.IsNumber()) {
            value = glm::vec<N, float>(static_cast<float>(in.Number()));
        } else {
            // A vec3 takes two or three entries, and with two its z stays as it was: [4, 5] read
            // over (0, 0, 9) gives (4, 5, 9).
            in.Numbers(&value.x, N == 3 ? 2 : N, N);
        }
    }
};

// [x, y, width, height]
template <>
struct FieldCodec<Rect> {
    static void Read(Rect& value, const FieldReader& in);
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
template <>
struct FieldCodec<Color> {
    static void Read(Color& value, const FieldReader& in);
};

// A list of [time, value], [time, value, slope] or [time, value, inSlope, outSlope]; slopes left out are smooth.
template <>
struct FieldCodec<Curve> {
    static void Read(Curve& value, const FieldReader& in);
};

template <>
struct FieldCodec<LayerMask> {
    static void Read(LayerMask& value, const FieldReader& in);
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& value, const FieldReader& in) {
        if (in.IsNull()) {
            value = nullptr;
        } else if constexpr (std::same_as<T, Node>) {
            value = in.FindNode();
        } else {
            value = in.FindNode()->template Get<T>();
            if (!value) in.Fail(std::string("a node with ").append(TypeName<T>()));
        }
    }
    // The cast relies on a twin having its source's type, as Node::Clone makes it. An object
    // outside the cloned subtree comes back from the map as itself, so the Ref still points to it.
    static void Copy(Ref<T>& to, Ref<T>& from, const CloneMap& map) { to = static_cast<T*>(map(from.Get())); }
};

template <class T>
struct FieldCodec<Asset<T>> {
    static void Read(Asset<T>& value, const FieldReader& in) {
        value = in.IsNull() ? nullptr : Resources::Resolve<T>(in.Text());
        if (!value && !in.IsNull()) in.Fail(std::string("the path of a ").append(TypeName<T>()));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const FieldReader& in) {
        // The stored list replaces the defaults, and null leaves it empty. Each element is built
        // before it is read, so members missing from its JSON keep the element's own defaults.
        list.clear();
        in.Items([&](const FieldReader& item) { FieldCodec<T>::Read(list.emplace_back(), item); });
    }
    static void Copy(std::vector<T>& to, std::vector<T>& from, const CloneMap& map) {
        // Sized once before the loop, so no element moves while another is copied; CopyField then
        // remaps the Refs inside each.
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) detail::CopyField(to[i], from[i], map);
    }
    static void Write(std::vector<T>& list, Json& out) {
        detail::WriteList(out, list.size(), [&](size_t i, Json& item) { detail::WriteField(list[i], item); });
    }
};

// For records that others point to while the list grows: adding at its end moves none of them.
template <class T>
struct FieldCodec<std::deque<T>> {
    static void Read(std::deque<T>& list, const FieldReader& in) {
        list.clear();
        in.Items([&](const FieldReader& item) { FieldCodec<T>::Read(list.emplace_back(), item); });
    }
    static void Write(std::deque<T>& list, Json& out) {
        detail::WriteList(out, list.size(), [&](size_t i, Json& item) { detail::WriteField(list[i], item); });
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const FieldReader& in) {
        value.reset();
        if (!in.IsNull()) FieldCodec<T>::Read(value.emplace(), in);
    }
};

template <class T>
struct FieldCodec<OrderedMap<std::string, T>> {
    using Map = OrderedMap<std::string, T>;
    static void Read(Map& map, const FieldReader& in) {
        // Unlike the lists, the map is not cleared: a key that is already there is read over in
        // place, and keys that the JSON lacks stay.
        in.Members([&](const std::string& key, const FieldReader& value) { FieldCodec<T>::Read(map[key], value); });
    }
    static void Copy(Map& to, Map& from, const CloneMap& map) {
        for (auto& [key, value] : from) detail::CopyField(to[key], value, map);
    }
};

template <Record T>
struct FieldCodec<T> {
    static void Read(T& record, const FieldReader& in) { in.ReadInto(Fields::Of(record)); }
    static void Copy(T& to, T& from, const CloneMap& map) { Fields::Of(to).CopyFrom(Fields::Of(from), map); }
    static void Write(T& record, Json& out) { Fields::Of(record).Write(out); }
};

template <class T>
void Fields::operator()(std::string_view name, T& value) {
    // T is erased here: the address is kept as void*, and the captureless lambdas, which become
    // plain function pointers, cast it back to the same T. The list owns neither name nor value,
    // so both must outlive it and the record must not move meanwhile.
    mFields.push_back({
        name,
        &value,
        [](void* field, const FieldReader& in) { FieldCodec<T>::Read(*static_cast<T*>(field), in); },
        [](void* to, void* from, const CloneMap& map) {
            detail::CopyField(*static_cast<T*>(to), *static_cast<T*>(from), map);
        },
        [](void* field, Json& out) { detail::WriteField(*static_cast<T*>(field), out); },
    });
}

template <Record T>
std::string ToJson(const T& record) {
    // Describe is not const, since the same list serves reading, hence the cast; writing leaves
    // the record unchanged.
    return detail::DumpRecord(Fields::Of(const_cast<T&>(record)));
}

template <Record T>
std::optional<T> FromJson(std::string_view text) {
    T record;
    // A failure can come after some fields were filled, so the half-read record is dropped.
    if (!detail::ParseRecord(text, Fields::Of(record))) return std::nullopt;
    return record;
}

// Throws ContentError.
void ReadDataAsset(const AssetFile& file, const Fields& fields);

// A record without a decoder of its own is loaded as a data asset.
template <Record T>
    requires(!requires { T::kExtension; })
struct AssetCodec<T> {
    static constexpr std::string_view kExtension = ".asset";
    static Asset<T> Decode(const AssetFile& file) {
        auto record = std::make_shared<T>();
        // The reader is Strict, so an unknown member throws, while fields missing from the file
        // keep the values T starts with.
        ReadDataAsset(file, Fields::Of(*record));
        return record;
    }
};

}  // namespace lk
