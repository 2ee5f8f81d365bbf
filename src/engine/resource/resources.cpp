/*
 * Finds baked files by their lower-case keys and hands out decoded assets, so that equal requests
 * share one object. Mount indexes the store's folder and Attach adds further sources, which
 * FindAnywhere asks before the store. What is found becomes an AssetFile that holds its source,
 * and Share decodes it unless sShared already has the result. The table's own handle counts as one
 * use, so Unload and UnloadUnused drop an asset when no other is left.
 */
#include "engine/resource/resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/strings.h"
#include "engine/resource/unload.h"

namespace lk {

namespace {

namespace fs = std::filesystem;

// Lists the folder once, when it is made; files that are added later are not found.
class FolderSource : public AssetFile::Source {
public:
    explicit FolderSource(const fs::path& folder) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            // "UI/Tip.sprite" is kept under "ui/tip.sprite", with forward slashes on every
            // platform, while the value keeps the real path for opening it.
            mFiles[Strings::ToLower(entry.path().lexically_relative(folder).generic_string())] = entry.path();
        }
    }

    bool Has(const std::string& key) const override { return mFiles.contains(key); }

    std::string Read(const std::string& key) const override {
        const fs::path& path = mFiles.at(key);
        std::string bytes(fs::file_size(path), '\0');
        if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
            throw std::runtime_error("cannot read " + path.string());
        return bytes;
    }

    std::string Spelling(const std::string& key) const override { return mFiles.at(key).generic_string(); }

    const auto& Files() const { return mFiles; }

private:
    std::map<std::string, fs::path> mFiles;
};

struct Shared {
    // Holds the source, so that its address is not used again while it is part of a key.
    AssetFile file;
    Asset<void> asset;
};

std::shared_ptr<const FolderSource> sStore;
std::vector<std::weak_ptr<const AssetFile::Source>> sAttached;
// By key, type and the source's address: two bundles may hold the same key, and one file may be
// decoded as two types, without getting each other's asset.
std::map<std::tuple<std::string, std::type_index, const void*>, Shared> sShared;
std::string sLanguage = "en";

std::optional<AssetFile> FindIn(std::shared_ptr<const AssetFile::Source> source, const std::string& key) {
    // The source is null before Mount, after Clear, and when an attached one has expired.
    if (!source || !source->Has(key)) return std::nullopt;
    return AssetFile(key, std::move(source));
}

}  // namespace

std::string AssetFile::Name() const { return fs::path(mKey).stem(); }

// The stem of "a.asset.yaml" would keep ".asset".
std::string AssetFile::SpelledName() const {
    const std::string file = fs::path(mSource->Spelling(mKey)).filename();
    return file.substr(0, file.size() - fs::path(mKey).filename().string().size() + Name().size());
}

namespace Resources {

void Mount(const std::string& folder) {
    if (!fs::is_directory(folder))
        throw std::runtime_error("The game's package is missing: there is no folder " + folder);
    sStore = std::make_shared<FolderSource>(folder);
}

void Attach(std::weak_ptr<const AssetFile::Source> source) {
    // Expired sources are swept out here. The rest keep their order, so of two that hold the same
    // key the one attached first wins.
    std::erase_if(sAttached, [](const auto& attached) { return attached.expired(); });
    sAttached.push_back(std::move(source));
}

const std::string& Language() { return sLanguage; }

void SetLanguage(std::string language) { sLanguage = std::move(language); }

std::string KeyOf(std::string_view path, std::string_view extension) {
    std::string key = Strings::ToLower(path);
    // For ".sprite", "UI/Tip", "ui/tip.png" and "ui/tip.sprite" all become "ui/tip.sprite".
    if (key.ends_with(extension)) return key;
    // A sprite is known by its picture's name, too.
    if (extension == ".sprite") key = Strings::WithoutSuffix(key, ".png");
    return key.append(extension);
}

std::optional<AssetFile> FindInStore(const std::string& key) { return FindIn(sStore, key); }

std::optional<AssetFile> FindAnywhere(const std::string& key) {
    for (const auto& source : sAttached) {
        if (auto file = FindIn(source.lock(), key)) return file;
    }
    return FindInStore(key);
}

std::vector<AssetFile> ListStore(std::string_view folder) {
    std::vector<AssetFile> files;
    if (!sStore) return files;
    // The slash keeps "ui" from taking in "ui2/tip.sprite".
    const std::string prefix = Strings::ToLower(folder) + "/";
    for (const auto& [key, path] : sStore->Files()) {
        if (key.starts_with(prefix)) files.emplace_back(key, sStore);
    }
    return files;
}

Asset<void> Share(const std::optional<AssetFile>& file, const std::type_info& type, Decoder decode) {
    if (!file) return nullptr;
    const auto key = std::tuple(file->Key(), std::type_index(type), static_cast<const void*>(file->From()));
    if (const auto found = sShared.find(key); found != sShared.end()) return found->second.asset;
    try {
        // A decoder may call Share again for what its file refers to, so the entry is made only
        // once the asset is complete. When decoding throws, nothing is stored, and the next
        // request tries and reports again.
        return sShared.emplace(key, Shared{*file, decode(*file)}).first->second.asset;
    } catch (const std::exception& error) {
        Faults::Report(file->Key() + ": " + error.what());
        return nullptr;
    }
}

void Unload(Asset<void> asset) {
    // Lets go of the handle and keeps just the address to compare. If the parameter still held the
    // asset, the count below could not come down to 1.
    const void* const address = std::exchange(asset, nullptr).get();
    std::erase_if(sShared, [&](const auto& entry) {
        return entry.second.asset.get() == address && entry.second.asset.use_count() == 1;
    });
}

// Where a texture's entry comes before that of its last sprite, the first pass sees two uses of it
// and drops only the sprite; the second finds one use and drops the texture.
void UnloadUnused() {
    // A sprite that goes may be the last to hold its texture.
    while (std::erase_if(sShared, [](const auto& entry) { return entry.second.asset.use_count() <= 1; }) > 0) {
    }
}

void Clear() {
    sShared.clear();
    sAttached.clear();
    sStore.reset();
}

}  // namespace Resources
}  // namespace lk
