// Reading has two passes, because a reference may come before its object: the stream is parsed into a graph of views
// into its bytes, and the graph is then bound to the record's fields. No class is ever made because a stream names it.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "foundation/serialization/nrbf.h"
#include "foundation/serialization/nrbf_format.h"

namespace lk::Nrbf {
namespace {

// Both passes count nesting against this: depths 0 to 63 pass and depth 64 throws, which bounds
// the recursion on the call stack. In the binder it also ends a chain of references that leads
// back to itself.
constexpr int kMaxDepth = 64;
// Shared references and runs of nulls let a few bytes stand for many values; honest streams stay far below this.
constexpr size_t kUnfoldFactor = 16;
// Keeps small streams from hitting the limit. A stream of 100 bytes may spend 100 * 16 + 65536 =
// 67136 units while it is bound, and 100 + 65536 = 65636 nulls while it is parsed.
constexpr size_t kUnfoldAllowance = 1 << 16;

void Require(bool holds, const char* problem) {
    if (!holds) throw FormatError(std::string("MS-NRBF: ") + problem);
}

class Budget {
public:
    explicit Budget(size_t amount) : mLeft(amount) {}

    void Spend(size_t amount) {
        // Compared before the subtraction, because mLeft is unsigned and would wrap round to a
        // huge allowance.
        Require(amount <= mLeft, "the stream unfolds to far more than its size");
        mLeft -= amount;
    }

private:
    size_t mLeft;
};

// A primitive (`code` is not 0), a reference to an object (`id` is not 0), or null.
struct Value {
    std::uint8_t code = 0;
    std::int32_t id = 0;
    // Points into the stream given to the parser, as the names and texts below do, so those bytes
    // must outlive the graph.
    const char* bytes = nullptr;
};

struct Member {
    std::string_view name;
    // Not 0 for a primitive, which is stored without a record around it.
    std::uint8_t code = 0;
};

struct StoredObject {
    Kind kind = Kind::Record;
    // A text itself, or a record's class name.
    std::string_view text;
    // Shared by the objects of one class: a ClassWithId record copies the pointer. Null for texts
    // and lists, which is how TakeValues tells a record from a list.
    std::shared_ptr<const std::vector<Member>> members;
    // In a record, values[i] belongs to (*members)[i]; the binder relies on the two having equal
    // length.
    std::vector<Value> values;
};

struct Graph {
    std::int32_t rootId = 0;
    // A map, because TakeObject holds a reference to its entry while nested objects are inserted,
    // and inserting into a map leaves references to other entries valid.
    std::map<std::int32_t, StoredObject> objects;

    const StoredObject& At(std::int32_t id) const {
        const auto found = objects.find(id);
        Require(found != objects.end(), "a reference to no object");
        return found->second;
    }
};

class Parser {
public:
    explicit Parser(std::string_view bytes) : mRest(bytes), mNulls(bytes.size() + kUnfoldAllowance) {}

    Graph Parse() {
        Require(Take<RecordType>() == RecordType::Header, "no stream header");
        mGraph.rootId = Take<std::int32_t>();
        // The header's second id is read only to step over it.
        Take<std::int32_t>();
        Require(Take<std::int32_t>() == kMajorVersion && Take<std::int32_t>() == 0, "an unknown version");
        for (RecordType type; (type = TakeRecordType()) != RecordType::End;) TakeObject(type, 0);
        // Can only be checked once the stream has ended, since a reference may precede its object.
        // It covers values that no field asks for too, so a dangling reference throws even in a
        // member that the binder would skip.
        for (const auto& [id, object] : mGraph.objects) {
            for (const Value& value : object.values) {
                if (value.id) mGraph.At(value.id);
            }
        }
        return std::move(mGraph);
    }

private:
    std::string_view TakeBytes(size_t count) {
        Require(count <= mRest.size(), "the stream is cut short");
        const std::string_view taken = mRest.substr(0, count);
        mRest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Take() {
        T value;
        // Copied rather than cast, because a number may start at any offset in the stream.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    size_t TakeCount() {
        const auto count = Take<std::int32_t>();
        Require(count >= 0, "a negative length");
        return static_cast<size_t>(count);
    }

    std::string_view TakeText() {
        std::uint64_t length = 0;
        // The length comes in groups of seven bits, lowest first, and a set top bit says that
        // another byte follows. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five bytes are the
        // most allowed; their 35 bits need the 64-bit sum.
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28, "an overlong text length");
            const auto byte = Take<std::uint8_t>();
            length |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (byte < 0x80) return TakeBytes(length);
        }
    }

    // Libraries may be announced before any record. Classes are known by name alone, so they are passed over.
    RecordType TakeRecordType() {
        RecordType type;
        while ((type = Take<RecordType>()) == RecordType::Library) {
            Take<std::int32_t>();
            TakeText();
        }
        return type;
    }

    std::uint8_t TakePrimitiveCode() {
        const auto code = Take<std::uint8_t>();
        // Refuses code 0 as well, so that 0 stays free to mean "not a primitive" in Member, Value
        // and TakeValues.
        Require(PrimitiveSize(code) > 0, "an unsupported primitive type");
        return code;
    }

    Value TakePrimitive(std::uint8_t code) { return {.code = code, .bytes = TakeBytes(PrimitiveSize(code)).data()}; }

    // Answers the code of a primitive, and 0 for any other type.
    std::uint8_t TakeTypeDetails(BinaryType type) {
        Require(type <= BinaryType::PrimitiveArray, "an unknown member type");
        if (type == BinaryType::Primitive) return TakePrimitiveCode();
        // The item code is dropped and 0 answered: the member holds an array object, which has a
        // record of its own that repeats the code.
        if (type == BinaryType::PrimitiveArray) TakePrimitiveCode();
        if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeText();
        if (type == BinaryType::Class) Take<std::int32_t>();
        return 0;
    }

    std::shared_ptr<std::vector<Member>> TakeMembers() {
        auto members = std::make_shared<std::vector<Member>>();
        // Each name takes at least one byte, so a false count runs into the end of the stream
        // instead of claiming memory up front.
        for (size_t left = TakeCount(); left > 0; --left) members->push_back({TakeText()});
        // The type bytes of all members stand together, ahead of the details. The details differ
        // in length by type, so they must be read in member order.
        const std::string_view types = TakeBytes(members->size());
        for (size_t i = 0; i < types.size(); ++i)
            (*members)[i].code = TakeTypeDetails(static_cast<BinaryType>(types[i]));
        return members;
    }

    // Answers the id, so that an object stored in place becomes the same kind of value as a
    // reference to one stored elsewhere.
    std::int32_t TakeObject(RecordType type, int depth) {
        Require(depth < kMaxDepth, "objects are nested too deeply");
        const auto id = Take<std::int32_t>();
        const auto [entry, isNew] = mGraph.objects.try_emplace(id);
        // Id 0 is refused because a Value with id 0 means null or a primitive.
        Require(isNew && id != 0, "an object id is used twice");
        StoredObject& object = entry->second;
        switch (type) {
            case RecordType::String: object = {Kind::String, TakeText()}; break;
            case RecordType::ClassWithId: {
                // The class may come from an enclosing object that is still being read, because
                // members are stored before values. An object that names itself has no members yet
                // and is refused.
                const StoredObject& first = mGraph.At(Take<std::int32_t>());
                Require(first.members != nullptr, "an object's class is not a class");
                object = {Kind::Record, first.text, first.members};
                TakeValues(object, object.members->size(), 0, depth);
                break;
            }
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                // A braced list is evaluated from left to right, which the stream needs: the class
                // name precedes the members. Parentheses would leave the order open.
                object = {Kind::Record, TakeText(), TakeMembers()};
                if (type == RecordType::ClassWithMembersAndTypes) Take<std::int32_t>();
                TakeValues(object, object.members->size(), 0, depth);
                break;
            // Every other record type ends up here, and TakeArray throws for those that are not
            // arrays.
            default: TakeArray(type, object, depth);
        }
        return id;
    }

    void TakeArray(RecordType type, StoredObject& array, int depth) {
        const bool isGeneral = type == RecordType::BinaryArray;
        Require(isGeneral || (type >= RecordType::ArraySinglePrimitive && type <= RecordType::ArraySingleString),
                "an unexpected record");
        // The shape and the number of dimensions come before the length, and both are read in that
        // order by the && operator.
        if (isGeneral)
            Require(Take<ArrayShape>() <= ArrayShape::Jagged && TakeCount() == 1, "an array of several dimensions");
        const size_t count = TakeCount();
        std::uint8_t code = 0;
        if (isGeneral) code = TakeTypeDetails(Take<BinaryType>());
        if (type == RecordType::ArraySinglePrimitive) code = TakePrimitiveCode();
        array.kind = Kind::List;
        TakeValues(array, count, code, depth);
    }

    // Nothing is reserved ahead: a count is believed only as far as values really follow.
    void TakeValues(StoredObject& object, size_t count, std::uint8_t itemCode, int depth) {
        std::vector<Value>& values = object.values;
        // The number of values so far is also the position of the next one. A run of nulls moves
        // it by several places at once, so this can't be a plain count of records.
        while (values.size() < count) {
            // A primitive whose type was declared has no record type byte before it, so the code
            // must be known before anything is read. A record looks it up for each position, a
            // list uses one code throughout.
            if (const std::uint8_t code = object.members ? (*object.members)[values.size()].code : itemCode) {
                values.push_back(TakePrimitive(code));
                continue;
            }
            switch (const RecordType type = TakeRecordType()) {
                case RecordType::MemberPrimitiveTyped: values.push_back(TakePrimitive(TakePrimitiveCode())); break;
                case RecordType::MemberReference:
                    values.push_back({.id = Take<std::int32_t>()});
                    Require(values.back().id != 0, "a reference to no object");
                    break;
                case RecordType::Null: AddNulls(values, 1, count); break;
                case RecordType::NullMultiple256: AddNulls(values, Take<std::uint8_t>(), count); break;
                case RecordType::NullMultiple: AddNulls(values, TakeCount(), count); break;
                default: values.push_back({.id = TakeObject(type, depth + 1)});
            }
        }
    }

    void AddNulls(std::vector<Value>& values, size_t nulls, size_t count) {
        // The subtraction can't wrap, as the loop in TakeValues calls this only while there are
        // fewer values than count.
        Require(nulls <= count - values.size(), "a run of nulls overruns its array");
        // Paid before the memory is made: a NullMultiple record of five bytes can ask for up to
        // 2147483647 values.
        mNulls.Spend(nulls);
        values.resize(values.size() + nulls);
    }

    std::string_view mRest;
    // One allowance for the whole stream, so many short runs add up just as one long run does.
    Budget mNulls;
    Graph mGraph;
};

class Binder {
public:
    Binder(const Graph& graph, size_t streamSize)
        : mGraph(graph), mBudget(streamSize * kUnfoldFactor + kUnfoldAllowance) {}

    void Bind(const Value& value, const Slot& slot, int depth = 0) {
        Require(depth < kMaxDepth, "objects are nested too deeply");
        // The kinds below String are the primitives. They hold no further objects and are not
        // charged to the budget.
        if (slot.type->kind < Kind::String) return BindPrimitive(value, slot);

        static const StoredObject kNull;
        // A null text or list binds to the empty kNull, which clears the field. A null record is
        // left to Expect, which throws because its id is 0.
        const bool isNull = value.code == 0 && value.id == 0 && slot.type->kind != Kind::Record;
        const StoredObject& object = isNull ? kNull : Expect(value, *slot.type);
        // Charged on every visit, not once per object. A text of 1000 bytes referred to 1000 times
        // costs 1001000 units, while its stream of some 6000 bytes allows about 161500, so it
        // throws.
        mBudget.Spend(1 + object.values.size());
        switch (slot.type->kind) {
            case Kind::String:
                mBudget.Spend(object.text.size());
                *static_cast<std::string*>(slot.value) = object.text;
                break;
            case Kind::List: BindList(object, slot, depth); break;
            default: BindRecord(object, slot, depth);
        }
    }

private:
    const StoredObject& Expect(const Value& value, const Type& type) const {
        Require(value.id != 0 && mGraph.At(value.id).kind == type.kind, "a member is not of its field's type");
        const StoredObject& object = mGraph.At(value.id);
        Require(type.kind != Kind::Record || object.text == type.className, "an object of a foreign class");
        return object;
    }

    static void BindPrimitive(const Value& value, const Slot& slot) {
        // The codes must be equal, with no widening: an Int32 in the stream does not fit a 64-bit
        // field. Null and references have code 0 and fail here, before their null bytes pointer is
        // read.
        Require(value.code == static_cast<std::uint8_t>(slot.type->kind), "a member is not of its field's type");
        // A bool may only hold 0 or 1 in memory, so another byte value is turned into true instead
        // of being copied.
        if (slot.type->kind == Kind::Boolean) {
            *static_cast<bool*>(slot.value) = *value.bytes != 0;
        } else {
            std::memcpy(slot.value, value.bytes, PrimitiveSize(value.code));
        }
    }

    void BindList(const StoredObject& array, const Slot& list, int depth) {
        // A record is large, so its items must all be there before room is made for them.
        if (const Type& item = list.type->item(); item.kind == Kind::Record) {
            for (const Value& value : array.values) Expect(value, item);
        }
        list.type->resize(list.value, array.values.size());
        // Taken after the resize, since the slots point at the items and growing a vector may move
        // them.
        const std::vector<Slot> items = list.type->slots(list.value);
        for (size_t i = 0; i < items.size(); ++i) Bind(array.values[i], items[i], depth + 1);
    }

    void BindRecord(const StoredObject& object, const Slot& record, int depth) {
        // Never null here: Bind lets no null record through, and the parser gives members to each
        // record it completes.
        const std::vector<Member>& members = *object.members;
        for (const Slot& field : record.type->slots(record.value)) {
            // The order of fields in the stream does not matter. If a name occurs twice, the first
            // member counts.
            const auto member = std::ranges::find(members, field.name, &Member::name);
            if (member != members.end()) Bind(object.values[member - members.begin()], field, depth + 1);
        }
    }

    const Graph& mGraph;
    Budget mBudget;
};

}  // namespace

bool detail::ReadRoot(std::string_view bytes, const Type& type, void* record) {
    // The whole stream is parsed before the record is touched, so a malformed one throws even if
    // its root is of another class. An error while binding can leave the record partly filled.
    const Graph graph = Parser(bytes).Parse();
    const StoredObject& root = graph.At(graph.rootId);
    if (root.kind != Kind::Record || root.text != type.className) return false;
    Binder(graph, bytes.size()).Bind({.id = graph.rootId}, {"", &type, record});
    return true;
}

}  // namespace lk::Nrbf
