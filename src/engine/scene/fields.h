// A component or record lists its stored fields once, in `void Describe(Fields& f)`. Loading, cloning, saving as JSON
// and the baker's checks all work from that list.
//
// A field can be a bool, a number, a text, an enumeration (stored by name), a vector, a Rect, a Color, a Curve, a
// LayerMask, a Ref to a node or component (stored as a path), an Asset (stored as its path), a record with a Describe
// of its own, or a std::vector, std::deque, std::optional or text-keyed OrderedMap of these.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "engine/resource/resources.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace lk {

class Fields;

template <class T>
concept Record = requires(T& record, Fields& fields) { record.Describe(fields); };

// Stored data that does not fit what reads it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How a reader takes what a record does not expect.
enum class Reading {
    Strict,    // a member that the record lacks is a mistake
    Lenient,   // such members are skipped
    Checking,  // as Strict, and words that players read must come in both languages: the baker's check
};

// One stored value on its way into a field. Every operation throws ContentError when the value is of another form.
class FieldReader {
public:
    // Paths of nodes start at `base`.
    explicit FieldReader(const Json& value, Ref<Node> base = {}, Reading reading = Reading::Strict)
        : mValue(value), mBase(base), mReading(reading) {}

    const Json& Value() const { return mValue; }
    bool IsNull() const;
    bool IsNumber() const;
    bool Bool() const;
    double Number() const;
    std::int64_t Integer() const;
    // `{en: …, zh: …}` gives the text of the content's language.
    std::string Text() const;
    // A text that players read. While checking, one with a letter in it must be `{en: …, zh: …}`; digits, signs
    // and markup alone need no translation.
    std::string Words() const;
    // A list of from `least` to `most` numbers; the rest of `values` is left alone.
    void Numbers(float* values, int least, int most) const;
    void Items(const std::function<void(const FieldReader&)>& each) const;
    void Members(const std::function<void(const std::string&, const FieldReader&)>& each) const;
    void ReadInto(const Fields& fields) const;
    Ref<Node> FindNode() const;
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    const Json& mValue;
    Ref<Node> mBase;
    Reading mReading;
};

// Gives, for an object of a subtree that is being cloned, its copy; and any other object itself.
using CloneMap = std::function<Object*(Object*)>;

// Specialise it to store a new type: `Read`, `Copy` if it holds Refs, and `Write` if it is to be saved as JSON.
template <class T>
struct FieldCodec;

class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& value);
    // A text that players read, unlike names, keys and paths: see FieldReader::Words.
    void Words(std::string_view name, std::string& value);

    template <Record T>
    static Fields Of(T& record) {
        Fields fields;
        record.Describe(fields);
        return fields;
    }

    // `source` must list the same fields.
    void CopyFrom(const Fields& source, const CloneMap& map) const;
    // An object with the members in the order of the list.
    void Write(Json& out) const;

private:
    friend class FieldReader;
    struct Field {
        std::string_view name;
        void* value;
        void (*read)(void*, const FieldReader&);
        void (*copy)(void*, void*, const CloneMap&);
        void (*write)(void*, Json&);
    };
    std::vector<Field> mFields;
};

// A record as compact JSON, by field name in the order of its Describe.
template <Record T>
std::string ToJson(const T& record);
// Unknown members are skipped and missing ones keep their defaults; none when the text does not parse or fit.
template <Record T>
std::optional<T> FromJson(std::string_view text);

// Lets the baker check the data assets that say `type: Class`.
bool RegisterDataAsset(std::string_view name, void (*read)(const FieldReader&));
// Throws ContentError.
void CheckDataAsset(const Json& stored);

}  // namespace lk

#define LK_DATA_ASSET(Class)                                                               \
    [[maybe_unused]] static const bool LK_JOIN(kRegistered, __LINE__) =                    \
        ::lk::RegisterDataAsset(::lk::TypeName<Class>(), [](const ::lk::FieldReader& in) { \
            Class record;                                                                  \
            in.ReadInto(::lk::Fields::Of(record));                                         \
        })

#include "engine/scene/field_codecs.h"
