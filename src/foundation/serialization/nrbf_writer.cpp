/*
 * Turns a record and all it holds into one MS-NRBF stream, working from the slots that its type
 * lists. A queue drives the work: the root goes in first, and each record or list taken from the
 * front is written whole, while those found inside it join the end. Primitives and texts are
 * written in place. One counter numbers the objects, and a map remembers the first object of each
 * class, so that the class layout is written once. The slots point into the caller's record, which
 * must stay unchanged until the stream is complete.
 */
#include <deque>
#include <map>

#include "foundation/serialization/nrbf.h"
#include "foundation/serialization/nrbf_format.h"

namespace lk::Nrbf {
namespace {

constexpr std::string_view kLibraryName = "LanternKitchen, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

BinaryType BinaryTypeOf(const Type& type) {
    switch (type.kind) {
        case Kind::String: return BinaryType::String;
        case Kind::Record: return BinaryType::Class;
        case Kind::List:
            switch (type.item().kind) {
                case Kind::String: return BinaryType::StringArray;
                // A list of records is declared as a class, which PutTypeDetails names after the
                // item's class with "[]" added.
                case Kind::Record: return BinaryType::Class;
                case Kind::List: return BinaryType::ObjectArray;
                default: return BinaryType::PrimitiveArray;
            }
        default: return BinaryType::Primitive;
    }
}

// Writes breadth first: a record or list is a reference where it is used, and follows later.
class Writer {
public:
    std::string Write(const Type& type, void* record) {
        Put(RecordType::Header, kRootId, std::int32_t{-1}, kMajorVersion, std::int32_t{0});
        Put(RecordType::Library, kLibraryId);
        PutText(kLibraryName);
        for (mPending.push_back({kRootId, {"", &type, record}}); !mPending.empty(); mPending.pop_front()) {
            const auto [id, slot] = mPending.front();
            if (slot.type->kind == Kind::Record) {
                PutRecord(id, slot);
            } else {
                PutList(id, slot);
            }
        }
        Put(RecordType::End);
        return std::move(mBytes);
    }

private:
    // Each argument takes as many bytes as its type has, in the order given. Counts must therefore
    // be cast to std::int32_t: a size_t of eight bytes would shift all that follows.
    void Put(auto... values) { (mBytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...); }

    void PutText(std::string_view text) {
        size_t length = text.size();
        // Sends seven bits at a time, lowest first, with the top bit set while more follow. A
        // length of 200 becomes 0xC8 0x01.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        mBytes += text;
    }

    void PutTypeDetails(const Type& type) {
        const BinaryType binary = BinaryTypeOf(type);
        if (binary == BinaryType::Primitive) Put(type.kind);
        if (binary == BinaryType::PrimitiveArray) Put(type.item().kind);
        if (binary == BinaryType::Class) {
            PutText(type.kind == Kind::List ? type.item().className + "[]" : type.className);
            Put(kLibraryId);
        }
    }

    void PutRecord(std::int32_t id, const Slot& record) {
        const std::vector<Slot> fields = record.type->slots(record.value);
        // Types can be compared by address because Type::Of keeps one object per C++ type. When
        // the class is known, emplace changes nothing and yields the earlier id, whose layout the
        // reader then reuses.
        if (const auto [first, isNew] = mFirstOfClass.emplace(record.type, id); !isNew) {
            Put(RecordType::ClassWithId, id, first->second);
        } else {
            Put(RecordType::ClassWithMembersAndTypes, id);
            PutText(record.type->className);
            Put(static_cast<std::int32_t>(fields.size()));
            // Three loops, because the format wants all names, then all type bytes, then all
            // details. A single loop would mix them.
            for (const Slot& field : fields) PutText(field.name);
            for (const Slot& field : fields) Put(BinaryTypeOf(*field.type));
            for (const Slot& field : fields) PutTypeDetails(*field.type);
            Put(kLibraryId);
        }
        for (const Slot& field : fields) PutValue(field);
    }

    void PutList(std::int32_t id, const Slot& list) {
        const std::vector<Slot> items = list.type->slots(list.value);
        const auto count = static_cast<std::int32_t>(items.size());
        switch (BinaryTypeOf(*list.type)) {
            case BinaryType::PrimitiveArray:
                Put(RecordType::ArraySinglePrimitive, id, count, list.type->item().kind);
                break;
            case BinaryType::StringArray: Put(RecordType::ArraySingleString, id, count); break;
            case BinaryType::ObjectArray: Put(RecordType::ArraySingleObject, id, count); break;
            default:
                // The length comes after the shape and the number of dimensions, and the item type
                // after the length, as TakeArray reads them.
                Put(RecordType::BinaryArray, id, ArrayShape::Single, std::int32_t{1}, count, BinaryType::Class);
                PutTypeDetails(list.type->item());
        }
        for (const Slot& item : items) PutValue(item);
    }

    void PutValue(const Slot& slot) {
        switch (slot.type->kind) {
            case Kind::String:
                // Each text gets a new id, so equal texts are stored once per use.
                Put(RecordType::String, ++mLastId);
                PutText(*static_cast<const std::string*>(slot.value));
                break;
            case Kind::Record:
            case Kind::List:
                // The id is given out before the object is written, so the reference points
                // forward in the stream.
                Put(RecordType::MemberReference, ++mLastId);
                mPending.push_back({mLastId, slot});
                break;
            default:
                // Raw bytes without a record type, since the class layout or the array header has
                // already declared the code.
                mBytes.append(static_cast<const char*>(slot.value),
                              PrimitiveSize(static_cast<std::uint8_t>(slot.type->kind)));
        }
    }

    std::string mBytes;
    // Ids 1 and 2 belong to the root and the library, so the first object inside the root gets 3.
    std::int32_t mLastId = kLibraryId;
    std::deque<std::pair<std::int32_t, Slot>> mPending;
    std::map<const Type*, std::int32_t> mFirstOfClass;
};

}  // namespace

std::string detail::WriteRoot(const Type& type, void* record) { return Writer().Write(type, record); }

}  // namespace lk::Nrbf
