// The operations of FileHelper that take a URL as well as a path.
#include <filesystem>

#include <nlohmann/json.hpp>
#include <plist/plist.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "engine/resource/bundle.h"
#include "engine/scene/blueprint.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"

namespace lk::FileHelper {

namespace {

constexpr std::string_view kFileScheme = "file://";

// The outcome of one fetch, made by FetchNow or Fetch and read by Store, TextOf and TextureOf.
// Bytes and an error are not set together.
struct Fetched {
    std::string bytes;
    // Empty after a success.
    std::string error;
    // Set for local sources alone; a URL that answers 404 has just an error.
    bool isMissing = false;
};

bool IsUrl(std::string_view source) { return Strings::Contains(source, "://"); }

// A path with a leading slash is taken as complete, so it may name a file outside the package.
std::string InPackage(const std::string& path) {
    return path.starts_with('/') ? path : Platform::APP_ASSETS_PATH() + "/" + path;
}

// Blocks the caller. The timeout counts for remote sources; a local read ignores it.
Fetched FetchNow(const std::string& source, float timeout = kBlockingSeconds) {
    if (IsLocal(source)) {
        auto bytes = ReadBytes(LocalPath(source));
        return bytes ? Fetched{std::move(*bytes)} : Fetched{.error = "Not exist: " + source, .isMissing = true};
    }
    Fetched fetched;
    const auto keep = [&](std::string_view data) {
        fetched.bytes += data;
        return true;
    };
    const HttpResult result = Http::Fetch({.url = source, .timeout = timeout}, {.onData = keep});
    // The bytes that came before the break are dropped, so a broken transfer does not pass for a
    // short file.
    if (!result.error.empty()) return {.error = result.error};
    // The body of such an answer describes the error and must not be taken for the content.
    if (result.head.status >= 400) return {.error = fmt::format("HTTP {}", result.head.status)};
    return fetched;
}

// `fetched` refers to a local of the awaiting routine, so that routine has to stay suspended here
// until the result is in. `source` is a copy, because it is used after a wait.
Routine Fetch(std::string source, Fetched& fetched) {
    if (IsLocal(source)) {
        // The read below still blocks, but a local source also takes at least a frame.
        co_await NextFrame();
        fetched = FetchNow(source);
    } else {
        const WebRequest request = WebRequest::Get(source);
        co_await request;
        fetched = request.Succeeded() ? Fetched{request.Body()} : Fetched{.error = request.Error()};
    }
}

// These two answer what went wrong, or "".
std::string Store(const Fetched& fetched, const std::string& dest) try {
    // After a failed fetch nothing is opened, which leaves an existing `dest` untouched.
    if (fetched.error.empty()) WriteBytesToFile(dest, fetched.bytes);
    return fetched.error;
} catch (const std::exception& error) {
    return error.what();
}

// A copy's source that is not a URL yet becomes one, even a path that starts with a slash: "file:////data/a". A
// relative path is made whole first, or it would name a file at the root.
std::string AsCopySource(std::string src) {
    if (Strings::Contains(src, "///")) return src;
    if (!IsUrl(src)) src = std::filesystem::absolute(src).string();
    return "file:///" + src;
}

std::optional<std::string> TextOf(const Fetched& fetched, const std::string& source) {
    if (!fetched.isMissing || IsUrl(source)) return AsText(fetched.bytes);
    Log::Error("File not exist at: {}", source);
    return std::nullopt;
}

Asset<Texture> TextureOf(const Fetched& fetched) {
    // The error is not looked at: after a failed fetch the bytes are empty, and bytes that do not
    // decode give null.
    auto pixels = Pixels::Decode(fetched.bytes);
    return pixels ? Texture::FromPixels(std::move(*pixels)) : nullptr;
}

template <class T>
T ValueOf(plist_t item, void (*get)(plist_t, T*)) {
    // Starts at zero or null, which is the answer if the getter leaves it alone.
    T value{};
    get(item, &value);
    return value;
}

// Calls itself for the members of arrays and dictionaries. The items remain the property of the
// root that ReadPlist frees, so strings and data are copied into the JSON.
Json ToJson(plist_t item) {
    using Owned = std::unique_ptr<void, decltype(&std::free)>;
    std::uint64_t size = 0;
    Json json;
    switch (plist_get_node_type(item)) {
        case PLIST_BOOLEAN: return ValueOf(item, &plist_get_bool_val) != 0;
        // The getter is unsigned, so a negative number arrives as its two's complement and the
        // cast restores it: 2^64 - 1 becomes -1.
        case PLIST_UINT: return static_cast<std::int64_t>(ValueOf(item, &plist_get_uint_val));
        case PLIST_REAL: return ValueOf(item, &plist_get_real_val);
        case PLIST_STRING: return plist_get_string_ptr(item, &size);
        case PLIST_DATA: {
            const char* bytes = plist_get_data_ptr(item, &size);
            return Json::binary({bytes, bytes + size});
        }
        case PLIST_DATE: {
            // Property lists count dates from the start of 2001 in UTC, so a stored 0 becomes
            // 978307200 in Unix time. The microseconds are dropped.
            constexpr std::int64_t kUnixSecondsAt2001 = 978307200;
            std::int32_t seconds = 0, micros = 0;
            plist_get_date_val(item, &seconds, &micros);
            return kUnixSecondsAt2001 + seconds;
        }
        case PLIST_ARRAY:
            json = Json::array();
            for (std::uint32_t i = 0; i < plist_array_get_size(item); ++i)
                json.push_back(ToJson(plist_array_get_item(item, i)));
            return json;
        case PLIST_DICT: {
            json = Json::object();
            // libplist allocates the iterator and leaves freeing it to the caller.
            const Owned members(ValueOf(item, &plist_dict_new_iter), &std::free);
            for (std::uint32_t i = 0; i < plist_dict_get_size(item); ++i) {
                char* key = nullptr;
                plist_t value = nullptr;
                plist_dict_next_item(item, members.get(), &key, &value);
                // The key is a copy that has to be freed, while the value still belongs to the
                // dictionary. Owning it here frees it even if the conversion throws.
                const Owned ownedKey(key, &std::free);
                json[key] = ToJson(value);
            }
            return json;
        }
        // Other kinds of node become a JSON null.
        default: return json;
    }
}

Json ReadPlist(const std::string& path, plist_type rootType) {
    const std::string bytes = ReadAppAssetsFileAllText(path);
    plist_t parsed = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &parsed);
    const std::unique_ptr<void, decltype(&plist_free)> root(parsed, &plist_free);
    // Bytes that do not parse leave `parsed` null, whose type is PLIST_NONE, so this one test
    // refuses both unreadable lists and a wrong root.
    if (plist_get_node_type(parsed) != rootType) throw std::runtime_error(path + " is not the expected property list");
    return ToJson(parsed);
}

}  // namespace

bool IsLocal(std::string_view source) { return source.starts_with(kFileScheme) || !IsUrl(source); }

std::string LocalPath(const std::string& source) {
    return source.starts_with(kFileScheme) ? source.substr(kFileScheme.size()) : source;
}

std::string AsText(std::string_view bytes) {
    return std::string(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes);
}

Routine CopyAppAssetsToFile(std::string src, std::string dest) {
    src = AsCopySource(std::move(src));
    if (IsUrl(src)) {
        Fetched fetched;
        co_await Fetch(src, fetched);
        if (const std::string error = Store(fetched, dest); !error.empty())
            Log::Error("{}\nurl:{}\nsrc :{}\ndest:{}", error, src, src, dest);
    } else if (const std::string error = Store(FetchNow(src), dest); !error.empty()) {
        Log::Error("{}", error);
    }
    co_await NextFrame();
}

void SyncCopyAppAssetsToFile(const std::string& source, const std::string& dest) {
    const std::string src = AsCopySource(source);
    const std::string error = Store(FetchNow(src), dest);
    if (error.empty()) return;
    if (IsUrl(src)) return Log::Error("{}:{} src:{} dest:{}", error, src, src, dest);
    Log::Error("{}", error);
}

std::string ReadFileAllText(const std::string& fullPath) { return TextOf(FetchNow(fullPath), fullPath).value_or(""); }

// Takes the path by value, since it is read again after the wait, when the caller's string may be
// gone.
Routine ReadFileAllText(std::string fullPath, Callback<const std::string&> onFinished) {
    Fetched fetched;
    co_await Fetch(fullPath, fetched);
    if (const auto text = TextOf(fetched, fullPath)) onFinished(*text);
}

Asset<Texture> ReadTexture(const std::string& fullPath, float timeout) {
    return IsUrl(fullPath) ? TextureOf(FetchNow(fullPath, timeout)) : nullptr;
}

Routine ReadTexture(std::string fullPath, Callback<Asset<Texture>> onFinished) {
    Fetched fetched;
    // For a plain path nothing is fetched, and the empty result reaches `onFinished` as null.
    if (IsUrl(fullPath)) co_await Fetch(fullPath, fetched);
    onFinished(TextureOf(fetched));
}

std::string ReadAppAssetsFileAllText(const std::string& path) { return ReadFileAllText(InPackage(path)); }

Routine ReadAppAssetsFileAllText(const std::string& path, Callback<const std::string&> onFinished) {
    // Not a coroutine itself: the full path is built before this returns, so a reference to `path`
    // is enough.
    return ReadFileAllText(InPackage(path), onFinished);
}

Asset<Texture> ReadAppAssetsTexture(const std::string& path, float timeout) {
    // Goes to FetchNow directly, because ReadTexture answers null for the plain path that
    // InPackage usually makes.
    return TextureOf(FetchNow(InPackage(path), timeout));
}

Routine ReadAppAssetsTexture(const std::string& path, Callback<Asset<Texture>> onFinished) {
    return ReadTexture(std::string(kFileScheme) + InPackage(path), onFinished);
}

Json ReadAppAssetsPlist(const std::string& path) { return ReadPlist(path, PLIST_DICT); }

Json ReadAppAssetsPlistArray(const std::string& path) { return ReadPlist(path, PLIST_ARRAY); }

Routine LoadAssetbundleFromLocal(std::string path, std::string name) {
    co_await NextFrame();
    const Ref<Bundle> bundle = Bundle::OpenFile(path + "/" + name);
    if (!bundle) co_return Log::Error("There is no bundle at {}/{}", path, name);
    for (const std::string& key : bundle->Keys()) {
        if (!key.ends_with(Blueprint::kExtension)) continue;
        if (const auto blueprint = bundle->Load<Blueprint>(key)) blueprint->Instantiate();
        // Stops at the first blueprint key even if it did not load, so at most one is put into the
        // scene.
        break;
    }
}

}  // namespace lk::FileHelper
