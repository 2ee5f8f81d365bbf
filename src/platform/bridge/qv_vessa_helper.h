// Utilities that the bridge and the game share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/physics/physics.h"

namespace lk {

class Camera;

namespace QVVessaHelper {

// How the bytes of a text are read.
enum class TextEncoding { UTF8, Latin1 };

// A file, or a URL that has ten seconds to answer; "" when it cannot be read. The answer is UTF-8.
std::string ReadFileAllText(const std::string& fullPath, TextEncoding encoding = TextEncoding::UTF8);

// The local time as "yyyyMMddHHmmss" and "yyyyMMdd".
std::string GetSystemYMDHMS();
std::string GetSystemYMD();

int RandomInt(int count);

// As QVNative::CanClick, with keys of its own.
bool CanClick(std::string_view key, float seconds);
bool CanClick(float seconds);

// "(320,50)", "(1, 2)" and "(1, 2, 3)". What is not a number counts as 0.
Vec2 ParsePositionString(std::string_view text);
inline Vec2 ParseVector2String(std::string_view text) { return ParsePositionString(text); }
Vec3 ParseVector3String(std::string_view text);

// 1 where the screen's density is unknown.
float PixelsPerDp();
auto Dp2Pixel(auto dp) { return dp * PixelsPerDp(); }
auto Pixel2Dp(auto pixels) { return pixels / PixelsPerDp(); }

// Rays. Where no camera is given they start from the main one.

std::optional<RaycastHit> ScreenPointRaycastClosestPoint(Vec2 screenPoint, LayerMask layers = Physics::kDefaultLayers,
                                                         float distance = Physics::kAnyDistance,
                                                         Ref<Camera> camera = {});

struct NodeRayOptions {
    // An empty Ref hits nothing.
    std::optional<Ref<Camera>> camera;
    // Also looks behind the nearest collider.
    bool rayCastAll = false;
    // Receives the hit on the node; without rayCastAll, the nearest hit on anything.
    std::optional<RaycastHit>* hitInfo = nullptr;
};
bool IsScreenPointHitSceneNode(Vec2 screenPoint, Ref<Node> go, const NodeRayOptions& options = {});
bool IsWorldPointHitSceneNode(Vec3 worldPoint, Ref<Node> go, const NodeRayOptions& options = {});

// Debug lines, which the game itself never shows: they are there for a tool that listens.

struct DebugLine {
    Vec3 from, to;
    Color color;
    float seconds = 0;
};
inline Event<const DebugLine&> OnDebugLine;
void DebugDrawBounds(Vec3 min, Vec3 max, Color color = {});

// Zero-terminated texts whose memory the other side of a C interface may keep.

char* CreateAnsi(const std::string& text);
void ReleaseAnsi(char* text);
inline std::string AnsiToStr(const char* text) { return text ? text : ""; }

// Nested maps

using Keys = std::vector<std::string>;
// Null and none when the path is missing.
const Json* ReadDictObjectByKeys(const Json& root, const Keys& keys);
std::optional<std::string> ReadDictStringByKeys(const Json& root, const Keys& keys);
// These throw unless the path leads to a number.
float ReadDictFloatByKeys(const Json& root, const Keys& keys);
int ReadDictIntByKeys(const Json& root, const Keys& keys);

// Files

using Paths = std::vector<std::string>;
// Each folder's files, then its subfolders. With `needMeta` the ".meta" files of files are listed too. The answer is
// the one list that every listing fills anew.
const Paths& QueryAllFilePaths(const std::string& rootDir, bool needMeta = false, const Paths& excludeDir = {});
// Adds to that list.
void RecursionDirToFilePaths(const std::string& rootDir, bool needMeta, const Paths& excludeDir);
// False when `dir` ends with one of `excludeDir`.
bool IsDirTestPassed(std::string_view dir, const Paths& excludeDir);

}  // namespace QVVessaHelper
}  // namespace lk
