#include "foundation/helpers/extensions.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

namespace lk::ContainerCoreMain::Extensions {

namespace {

namespace fs = std::filesystem;

constexpr const char* kButtonTween = "common_button_rotate";
constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.1f;

fs::path TrimmedFolder(const std::string& path) {
    const fs::path folder = fs::weakly_canonical(fs::absolute(path.substr(0, path.find_last_not_of("\\ ") + 1)));
    return folder.has_filename() ? folder : folder.parent_path();
}

template <class Number>
Number Require(std::optional<Number> number, const std::string& text) {
    if (!number) throw std::invalid_argument("\"" + text + "\" is not a number");
    return *number;
}

}  // namespace

void Shrink(Ref<Node> button, const PointerEvent&) {
    Tweens::Scale(button, kPressedScale, kPressSeconds).SetEase(Ease::InBack).SetId(kButtonTween);
}

void GrowBackAndClick(PointerAction onClick, Ref<Node> button, PointerEvent pointer) {
    const auto click = [=] {
        if (!pointer.canceled && !Tweens::IsTweening(kButtonTween)) onClick(button, pointer);
    };
    Tweens::Scale(button, 1, kPressSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kPressSeconds)
        .SetId(kButtonTween)
        .OnComplete({button, click});
}

void OnUpClick(Ref<Node> button, PointerAction onClick, bool doScale) {
    QORVEL::MODULE::EventTriggerListener::Get(button)->SetCommonClick(
        doScale ? PointerAction(&Shrink) : nullptr, {button, std::bind_front(&GrowBackAndClick, onClick)});
}

Ref<Node> FindByHierarchyPath(std::string_view path) {
    const size_t slash = path.find('/');
    for (const Ref<Node> root : Scenes::Roots()) {
        if (path.empty() || root->SceneName() != Scenes::ActiveName() || root->name != path.substr(0, slash)) continue;
        return slash == path.npos ? root : root->Find(path.substr(slash + 1));
    }
    return {};
}

int CountCornersVisibleFrom(Ref<Node> node, const Camera& camera) {
    const Rect screen = Rect::Between({0, 0}, Screen::Size()), area = node->LocalRect();
    int count = 0;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        count += screen.Contains(camera.WorldToScreen(node->ToWorld(Vec3(area.Min() + corner * area.Size(), 0))));
    return count;
}

Rect IntersectionWith(const Rect& rect, const Rect& other) {
    const Vec2 min = glm::max(rect.Min(), other.Min()), size = glm::min(rect.Max(), other.Max()) - min;
    return {min.x, min.y, size.x, size.y};
}

void DeleteDirectory(const std::string& path) {
    if (!fs::is_directory(path)) throw std::runtime_error("There is no folder " + path);
    fs::remove_all(path);
}

void MoveDirectory(const std::string& source, const std::string& target) {
    const fs::path from = TrimmedFolder(source), to = TrimmedFolder(target);
    if (std::ranges::mismatch(from, to).in1 == from.end())
        throw std::invalid_argument("Cannot move " + source + " into itself");
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(from), {});
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_directory()) continue;
        const fs::path moved = to / entry.path().lexically_relative(from);
        fs::create_directories(moved.parent_path());
        std::error_code acrossDisks;
        fs::rename(entry, moved, acrossDisks);
        if (acrossDisks) fs::copy_file(entry, moved, fs::copy_options::overwrite_existing);
    }
    fs::remove_all(from);
}

std::vector<int> ToIntArray(std::string_view text, char delimiter) {
    std::vector<int> numbers;
    for (const std::string& part : Strings::Split(text, {&delimiter, 1})) {
        Log::Info("===>{}    with {}", part, delimiter);
        numbers.push_back(Require(Strings::ParseInt(part), part));
    }
    return numbers;
}

std::vector<float> ToFloatArray(std::string_view text, char delimiter) {
    std::vector<float> numbers;
    for (const std::string& part : Strings::Split(text, {&delimiter, 1}))
        numbers.push_back(Require(Strings::ParseFloat(part), part));
    return numbers;
}

}  // namespace lk::ContainerCoreMain::Extensions
