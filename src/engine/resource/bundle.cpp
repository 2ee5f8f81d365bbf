// The format, all numbers 32 bits and little-endian: "LKB1", the index's size, its CRC-32, the index, the files' bytes
// back to back. For each file the index holds the length of its key, its size, its CRC-32, and the key.
#include "engine/resource/bundle.h"

#include <fstream>
#include <sstream>

#include <zlib.h>

#include "engine/core/strings.h"

namespace lk {

namespace {

constexpr std::string_view kMagic = "LKB1";
// Four bytes each for the magic, the index's size and the index's CRC-32, so the index starts at
// byte 12.
constexpr size_t kHeaderSize = 12;

// Owns the open bundles: taking one out destroys it, while its archive lives on in the AssetFiles
// that were found there.
std::vector<std::unique_ptr<Bundle>> sOpen;

std::uint32_t Crc(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

void Put(std::string& out, size_t number) {
    // 300 goes out as 2C 01 00 00, lowest byte first; TakeNumber puts it together again as 0x2C +
    // (1 << 8).
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(number >> shift));
}

std::string_view Take(std::string_view& in, size_t count) {
    // Must come before substr, which would quietly answer fewer bytes at the end. The answer is a
    // view, so the string behind `in` has to outlive it.
    if (count > in.size()) throw std::runtime_error("a bundle's index is cut short");
    const std::string_view taken = in.substr(0, count);
    in.remove_prefix(count);
    return taken;
}

std::uint32_t TakeNumber(std::string_view& in) {
    std::uint32_t number = 0;
    for (int shift = 0; const unsigned char byte : Take(in, 4))
        number |= std::uint32_t{byte} << std::exchange(shift, shift + 8);
    return number;
}

}  // namespace

class Bundle::Archive : public AssetFile::Source {
public:
    struct Entry {
        size_t offset, size;
        std::uint32_t crc;
    };
    std::map<std::string, Entry, std::less<>> entries;
    // Assets may still read from a closed bundle, but nothing new is found in it.
    bool closed = false;

    // Throws unless the stream holds a whole bundle.
    explicit Archive(std::unique_ptr<std::istream> stream) : mStream(std::move(stream)) {
        // A stream that could not be opened answers -1 here. It counts as size 0, and the header's
        // ReadAt then throws.
        mSize = static_cast<size_t>(std::max<std::streamoff>(mStream->seekg(0, std::ios::end).tellg(), 0));
        const std::string headerBytes = ReadAt(0, kHeaderSize);
        std::string_view header = headerBytes;
        const bool isBundle = Take(header, kMagic.size()) == kMagic;
        // The header's numbers are taken in their stored order: the size here, the CRC-32 in the
        // next line. ReadAt holds the size against the stream before it makes room, so a wild
        // number from some other kind of file costs no memory.
        const std::string indexBytes = ReadAt(kHeaderSize, TakeNumber(header));
        if (!isBundle || Crc(indexBytes) != TakeNumber(header)) throw std::runtime_error("not a bundle");

        // Offsets are not stored but summed up from the sizes. With a first key "a.bytes" and 2
        // bytes of content as the only file, the index has 12 + 7 = 19 bytes, the file starts at
        // 12 + 19 = 31 and the bundle ends at 33.
        size_t offset = kHeaderSize + indexBytes.size();
        for (std::string_view index = indexBytes; !index.empty();) {
            const size_t keySize = TakeNumber(index);
            // Braces evaluate from left to right, so the size is read before the CRC-32; the
            // arguments of a plain call would have no such order.
            const Entry entry{offset, TakeNumber(index), TakeNumber(index)};
            entries.emplace(Take(index, keySize), entry);
            offset += entry.size;
        }
        // Only the lengths are checked on opening. A file's bytes are held against their CRC-32 in
        // Read, when they are first needed.
        if (offset > mSize) throw std::runtime_error("a bundle is cut short");
    }

    bool Has(const std::string& key) const override { return !closed && entries.contains(key); }

    std::string Read(const std::string& key) const override {
        const Entry& entry = entries.at(key);
        std::string bytes = ReadAt(entry.offset, entry.size);
        if (Crc(bytes) != entry.crc) throw std::runtime_error("damaged in its bundle");
        return bytes;
    }

private:
    std::string ReadAt(size_t offset, size_t count) const {
        if (offset + count > mSize) throw std::runtime_error("a bundle is cut short");
        std::string bytes(count, '\0');
        // A failed read leaves its mark on the stream and would make all later ones fail, too.
        mStream->clear();
        if (!mStream->seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes)))
            throw std::runtime_error("cannot read a bundle");
        return bytes;
    }

    std::unique_ptr<std::istream> mStream;
    size_t mSize = 0;
};

Ref<Bundle> Bundle::Open(std::unique_ptr<std::istream> stream) {
    auto bundle = std::make_unique<Bundle>();
    try {
        bundle->mArchive = std::make_shared<Archive>(std::move(stream));
    } catch (const std::runtime_error&) {
        return {};
    }
    // The list of attached sources holds the archive weakly, so it is the bundle and the
    // AssetFiles from it that keep it alive.
    Resources::Attach(bundle->mArchive);
    return sOpen.emplace_back(std::move(bundle)).get();
}

Ref<Bundle> Bundle::OpenFile(const std::string& file) {
    return Open(std::make_unique<std::ifstream>(file, std::ios::binary));
}

Ref<Bundle> Bundle::OpenMemory(std::string bytes, std::uint32_t crc) {
    if (crc != 0 && crc != Crc(bytes)) return {};
    return Open(std::make_unique<std::istringstream>(std::move(bytes)));
}

std::string Bundle::Pack(const std::map<std::string, std::string>& files) {
    std::string index, packed(kMagic);
    for (const auto& [key, bytes] : files) {
        Put(index, key.size());
        Put(index, bytes.size());
        Put(index, Crc(bytes));
        index += Strings::ToLower(key);
    }
    Put(packed, index.size());
    Put(packed, Crc(index));
    packed += index;
    // The same order as in the index, since a reader finds each file by adding up the sizes before
    // it.
    for (const auto& [key, bytes] : files) packed += bytes;
    return packed;
}

void Bundle::CloseAll() {
    while (!sOpen.empty()) sOpen.back()->Close();
}

void Bundle::Close() {
    // Has to come before the erase, which destroys this bundle; no member may be touched after
    // that.
    mArchive->closed = true;
    std::erase_if(sOpen, [this](const auto& bundle) { return bundle.get() == this; });
}

std::vector<std::string> Bundle::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : mArchive->entries) keys.push_back(key);
    return keys;
}

bool Bundle::Contains(std::string_view path) const {
    const std::string key = Strings::ToLower(path);
    // Keys are sorted, so the first one not below "ui/tip." is "ui/tip.blueprint" if there is such
    // a file. The dot keeps "ui/tip2.blueprint" from matching.
    const auto withExtension = mArchive->entries.lower_bound(key + ".");
    return mArchive->Has(key) ||
           (withExtension != mArchive->entries.end() && withExtension->first.starts_with(key + "."));
}

std::optional<AssetFile> Bundle::Find(const std::string& key) const {
    return mArchive->Has(key) ? std::optional(AssetFile(key, mArchive)) : std::nullopt;
}

}  // namespace lk
