// The resource store: the baked content of the app's package, as typed and shared assets.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace lk {

template <class T>
using Asset = std::shared_ptr<T>;

// One baked file. Its bytes are read on demand, so that an asset can leave its heavy part for when it is first used.
class AssetFile {
public:
    class Source {
    public:
        virtual ~Source() = default;
        virtual bool Has(const std::string& key) const = 0;
        // Throws when the file cannot be read.
        virtual std::string Read(const std::string& key) const = 0;
        // The path as it was written, where the source still knows it.
        virtual std::string Spelling(const std::string& key) const { return key; }
    };

    AssetFile(std::string key, std::shared_ptr<const Source> source)
        : mKey(std::move(key)), mSource(std::move(source)) {}

    // The path in lower case, with its extension.
    const std::string& Key() const { return mKey; }
    // The key's last part, without the extension.
    std::string Name() const;
    // The same in the letters of the file's own name.
    std::string SpelledName() const;
    std::string Read() const { return mSource->Read(mKey); }
    const Source* From() const { return mSource.get(); }

private:
    std::string mKey;
    std::shared_ptr<const Source> mSource;
};

// An asset type has `static constexpr std::string_view kExtension` and `static Asset<T> Decode(const AssetFile&)`,
// which throws on bad bytes. Decoding needs no graphics context and no sound device.
template <class T>
struct AssetCodec {
    static constexpr std::string_view kExtension = T::kExtension;
    static Asset<T> Decode(const AssetFile& file) { return T::Decode(file); }
};

// A file as it is: a table, or a text.
struct BytesAsset {
    static constexpr std::string_view kExtension = ".bytes";
    static Asset<BytesAsset> Decode(const AssetFile& file) { return std::make_shared<BytesAsset>(file.Read()); }

    std::string bytes;
};

// Paths ignore case and may leave out the extension. An asset is decoded once and shared until UnloadUnused finds
// that nobody holds it. A missing asset is null; a damaged one is null and a fault.
namespace Resources {

// Makes the files under `folder` the store. Throws when there is no such folder.
void Mount(const std::string& folder);
// Adds a source that Resolve looks in for as long as someone else holds it.
void Attach(std::weak_ptr<const AssetFile::Source> source);

// "en" or "zh": which side of `{en: …, zh: …}` content gives.
const std::string& Language();
void SetLanguage(std::string language);

std::string KeyOf(std::string_view path, std::string_view extension);
std::optional<AssetFile> FindInStore(const std::string& key);
std::optional<AssetFile> FindAnywhere(const std::string& key);
// What the store holds below a folder, in the order of the keys.
std::vector<AssetFile> ListStore(std::string_view folder);

using Decoder = Asset<void> (*)(const AssetFile&);
Asset<void> Share(const std::optional<AssetFile>& file, const std::type_info& type, Decoder decode);

template <class T>
Asset<T> Decode(const std::optional<AssetFile>& file) {
    const Decoder decode = [](const AssetFile& found) -> Asset<void> { return AssetCodec<T>::Decode(found); };
    return std::static_pointer_cast<T>(Share(file, typeid(T), decode));
}

// From the store alone.
template <class T>
Asset<T> Load(std::string_view path) {
    return Decode<T>(FindInStore(KeyOf(path, AssetCodec<T>::kExtension)));
}

// From the open bundles or the store: how one piece of content refers to another.
template <class T>
Asset<T> Resolve(std::string_view path) {
    return Decode<T>(FindAnywhere(KeyOf(path, AssetCodec<T>::kExtension)));
}

void UnloadUnused();
void Clear();

}  // namespace Resources
}  // namespace lk
