// A bundle: many baked files in one, which can be copied, downloaded and opened as a whole.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/resource/resources.h"

namespace lk {

// While it is open, other content can refer to what it holds. A Ref to it is empty after Close.
class Bundle : public Object {
public:
    // Empty when the bytes are not a whole bundle, or when `crc` is not 0 and not their CRC-32.
    static Ref<Bundle> OpenFile(const std::string& file);
    static Ref<Bundle> OpenMemory(std::string bytes, std::uint32_t crc = 0);
    // The bytes of a bundle that holds the given files, by key.
    static std::string Pack(const std::map<std::string, std::string>& files);
    static void CloseAll();

    // Assets that were loaded from it stay good.
    void Close();

    std::string name;

    std::vector<std::string> Keys() const;
    // With or without the extension.
    bool Contains(std::string_view path) const;
    template <class T>
    Asset<T> Load(std::string_view path) const {
        return Resources::Decode<T>(Find(Resources::KeyOf(path, AssetCodec<T>::kExtension)));
    }

private:
    class Archive;
    static Ref<Bundle> Open(std::unique_ptr<std::istream> stream);
    std::optional<AssetFile> Find(const std::string& key) const;

    std::shared_ptr<Archive> mArchive;
};

}  // namespace lk
