/*
 * Gathers small helpers for text, time, clicks, rays, nested JSON and file listings. Most depend
 * only on their arguments and the engine, but two pieces of state are shared: the click throttle
 * behind both CanClick overloads and the path list that file listings fill. The ray helpers raise
 * OnDebugLine for the hits they accept, so a listening tool can draw them. The JSON readers all
 * walk their path through ReadDictObjectByKeys and differ in how they treat a missing value.
 */
#include "platform/bridge/qv_vessa_helper.h"

#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/os/system_info.h"
#include "engine/render/camera.h"
#include "foundation/files/file_helper.h"
#include "platform/bridge/click_throttle.h"

namespace lk::QVVessaHelper {

namespace fs = std::filesystem;

namespace {

// The density at which one dp is one pixel, so 480 dpi gives 3 pixels per dp.
constexpr float kDpiOfOneDp = 160;
constexpr Color kHitColor{1, 0, 0};

// What QueryAllFilePaths answers.
Paths sFilePaths;
constexpr std::string_view kMeta = ".meta";

// One throttle for all callers, so two places that use the same key block each other.
ClickThrottle sThrottle;

// Drops the first and last characters, whatever they are, and splits the rest: "(1, 2, 3)" becomes
// 1, 2 and 3. A Vec2 ignores the third part, and missing parts stay 0.
template <class Vector>
Vector ParseTuple(std::string_view text) {
    Vector tuple(0);
    // Past this test the text has at least two characters, so size() - 2 cannot wrap around.
    if (text.starts_with(',') || !Strings::Contains(text, ",")) return tuple;
    const auto parts = Strings::Split(text.substr(1, text.size() - 2), ",");
    for (int i = 0; i < std::min<int>(Vector::length(), std::ssize(parts)); ++i) {
        tuple[i] = Strings::ParseFloat(parts[i]).value_or(0);
    }
    return tuple;
}

void DrawHit(const Ray& ray, const RaycastHit& hit) { OnDebugLine.Raise({ray.origin, hit.point, kHitColor, 1}); }

// `aim` makes the ray from the camera.
bool RayHitsNode(Ref<Node> go, const NodeRayOptions& options, const auto& aim) {
    // Reset first, so an early return never leaves the hit of an earlier call.
    if (options.hitInfo) options.hitInfo->reset();
    const Ref<Camera> camera = options.camera.value_or(Camera::Main());
    if (!camera) return false;

    const Ray ray = aim(*camera);
    // The order of the hits decides. With a wall listed before the node, the plain test stops at
    // the wall, reports it in hitInfo and answers false; with rayCastAll the wall is skipped and
    // the node is found.
    for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
        const bool isWanted = hit.collider->node == go;
        if (!isWanted && options.rayCastAll) continue;
        DrawHit(ray, hit);
        if (options.hitInfo) *options.hitInfo = hit;
        return isWanted;
    }
    return false;
}

// Turns a missing path into an exception, so the number readers need no special value for "not
// found". The keys "a" and "b" give "No value at a/b".
const Json& Require(const Json& root, const Keys& keys) {
    const Json* value = ReadDictObjectByKeys(root, keys);
    if (!value) throw std::out_of_range("No value at " + Strings::Join(keys, "/"));
    return *value;
}

}  // namespace

std::string ReadFileAllText(const std::string& fullPath, TextEncoding encoding) {
    std::string text = FileHelper::ReadFileAllText(fullPath);
    if (encoding == TextEncoding::UTF8) return text;
    std::string utf8;
    // Unsigned on purpose: as a signed char, a byte of 0x80 or more would be negative and pass for
    // ASCII.
    for (const unsigned char byte : text) {
        if (byte < 0x80) {
            utf8 += static_cast<char>(byte);
        } else {
            // A Latin-1 byte is its own code point and needs two UTF-8 bytes from 0x80 on: 0xE9
            // becomes 0xC3 0xA9.
            utf8 += static_cast<char>(0xC0 | byte >> 6);
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

std::string GetSystemYMDHMS() { return Time::LocalNow().Format("yyyyMMddHHmmss"); }
std::string GetSystemYMD() { return Time::LocalNow().Format("yyyyMMdd"); }

int RandomInt(int count) { return Random::Range(0, count); }

bool CanClick(std::string_view key, float seconds) { return sThrottle.CanClick(key, seconds); }
// All callers without a key share the default one, and so one waiting time.
bool CanClick(float seconds) { return CanClick(ClickThrottle::kDefaultKey, seconds); }

Vec2 ParsePositionString(std::string_view text) { return ParseTuple<Vec2>(text); }
Vec3 ParseVector3String(std::string_view text) { return ParseTuple<Vec3>(text); }

float PixelsPerDp() {
    const float dpi = SystemInfo::Get().screenDpi;
    // Never 0, because Pixel2Dp divides by it.
    return dpi > 0 ? dpi / kDpiOfOneDp : 1;
}

// Needs a camera, either the given one or a main one.
std::optional<RaycastHit> ScreenPointRaycastClosestPoint(Vec2 screenPoint, LayerMask layers, float distance,
                                                         Ref<Camera> camera) {
    const Ray ray = (camera ? camera : Camera::Main())->ScreenRay(screenPoint);
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, layers, distance);
    if (hit) DrawHit(ray, *hit);
    return hit;
}

bool IsScreenPointHitSceneNode(Vec2 screenPoint, Ref<Node> go, const NodeRayOptions& options) {
    return RayHitsNode(go, options, [&](const Camera& camera) { return camera.ScreenRay(screenPoint); });
}

bool IsWorldPointHitSceneNode(Vec3 worldPoint, Ref<Node> go, const NodeRayOptions& options) {
    return RayHitsNode(go, options, [&](const Camera& camera) {
        // The ray goes on beyond the point, so a node behind it also counts. The point must differ
        // from the camera's position, or there is no direction.
        return Ray{camera.node->Position(), Normalized(worldPoint - camera.node->Position())};
    });
}

void DebugDrawBounds(Vec3 min, Vec3 max, Color color) {
    // A corner is three bits, one for each axis; an edge joins two corners that differ in one.
    const auto at = [&](int corner) { return glm::mix(min, max, glm::bvec3(corner & 1, corner & 2, corner & 4)); };
    for (int corner = 0; corner < 8; ++corner) {
        for (const int axis : {1, 2, 4}) {
            // Draws an edge only from the corner where the axis bit is clear, so each of the 12
            // edges appears once. Corner 0 starts three edges and corner 7 none.
            if (!(corner & axis)) OnDebugLine.Raise({at(corner), at(corner | axis), color});
        }
    }
}

// The memory comes from strdup, so it must go back through ReleaseAnsi and never through delete.
// The copy ends at the first zero byte.
char* CreateAnsi(const std::string& text) { return strdup(text.c_str()); }
void ReleaseAnsi(char* text) { std::free(text); }

// The pointer leads into `root` and lasts only as long as that value stays alive and unchanged. No
// keys at all give `root` itself, and a step into something that is not an object gives null.
const Json* ReadDictObjectByKeys(const Json& root, const Keys& keys) {
    const Json* value = &root;
    for (const std::string& key : keys) {
        if (!value->contains(key)) return nullptr;
        value = &value->at(key);
    }
    return value;
}

std::optional<std::string> ReadDictStringByKeys(const Json& root, const Keys& keys) {
    const Json* value = ReadDictObjectByKeys(root, keys);
    // A value that exists but is not a string throws; only a missing one gives none.
    return value ? std::optional(value->get<std::string>()) : std::nullopt;
}

float ReadDictFloatByKeys(const Json& root, const Keys& keys) { return Require(root, keys).get<float>(); }
int ReadDictIntByKeys(const Json& root, const Keys& keys) { return Require(root, keys).get<int>(); }

const Paths& QueryAllFilePaths(const std::string& rootDir, bool needMeta, const Paths& excludeDir) {
    sFilePaths.clear();
    RecursionDirToFilePaths(rootDir, needMeta, excludeDir);
    return sFilePaths;
}

void RecursionDirToFilePaths(const std::string& rootDir, bool needMeta, const Paths& excludeDir) {
    Paths& found = sFilePaths;
    // An excluded folder is left out with everything below it, and the starting folder is tested
    // too.
    if (!fs::is_directory(rootDir) || !IsDirTestPassed(rootDir, excludeDir)) return;
    Paths folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(rootDir)) {
        const std::string path = entry.path();
        if (entry.is_directory()) {
            folders.push_back(path);
        } else if (needMeta ? !fs::is_directory(Strings::Replace(path, kMeta, "")) : !path.ends_with(kMeta)) {
            // With needMeta, "a.png.meta" is kept since "a.png" is no folder, while "Art.meta"
            // beside a folder "Art" is left out.
            found.push_back(path);
        }
    }
    for (const std::string& folder : folders) RecursionDirToFilePaths(folder, needMeta, excludeDir);
}

bool IsDirTestPassed(std::string_view dir, const Paths& excludeDir) {
    // Compares endings, not folder names: "Temp" also excludes "MyTemp", while "/Temp" does not.
    return std::ranges::none_of(excludeDir, [&](const std::string& ending) { return dir.ends_with(ending); });
}

}  // namespace lk::QVVessaHelper
