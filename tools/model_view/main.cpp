// Renders baked models and blueprints to a PNG, with the game's own renderer.
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resource/bundle.h"
#include "engine/scene/blueprint.h"

namespace lk {
namespace {

using Triple = std::array<float, 3>;

// The values here are the defaults of the command line, which main captures for its help text.
struct Options {
    std::vector<std::string> things;
    std::string package = "build/baked", out = "view.png", clip, background = "#CDEFF7";
    std::array<int, 2> size{600, 800};
    Triple look{0, 0.9f, 0};
    float halfHeight = 1.2f, tilt = 0, turn = 180, time = 0;
    bool transparent = false;
};

// Files that are no bundles do not open.
void OpenBundles(const std::string& package) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(package)) {
        if (entry.is_regular_file()) Bundle::OpenFile(entry.path());
    }
}

// A blueprint wins over a model of the same path. For a bare model, a blueprint is built on the
// spot from its description.
Ref<Node> Make(const std::string& path) {
    if (const auto blueprint = Resources::Resolve<Blueprint>(path)) return blueprint->Instantiate();
    const auto file = Resources::FindAnywhere(Resources::KeyOf(path, ModelAsset::kExtension));
    if (!file) throw std::runtime_error("no blueprint or model " + path);
    Json model = DescribeModel(file->Read(), path);
    // Only the baker knows paths from a file's root; the bones are found by name instead.
    for (Json& child : model["children"]) {
        if (!child.contains("SkinnedMeshRenderer")) continue;
        Json& renderer = child["SkinnedMeshRenderer"];
        // Puts a step upwards in front, so that "/hips" becomes "../hips". Only the model's direct
        // children are changed, for which one step up is the model's root.
        for (Json& bone : renderer["bones"]) bone = ".." + bone.get<std::string>();
        renderer.erase("rootBone");
    }
    return Blueprint(model).Instantiate();
}

// Points the thing's skinned meshes at the wearer's bones of the same names, so that they follow
// the wearer's pose and clip. A bone without a namesake keeps its own node.
void PutOn(Node& wearer, Node& thing) {
    for (const Ref<SkinnedMeshRenderer> renderer : thing.GetAllInChildren<SkinnedMeshRenderer>()) {
        // By reference, as the assignment below has to change the renderer's own list.
        for (Ref<Node>& bone : renderer->bones) {
            if (const Ref<Node> namesake = wearer.FindDeep(bone->name)) bone = namesake;
        }
    }
}

void AddCamera(const Options& options) {
    constexpr float kDistance = 30;
    const Ref<Camera> camera = Node::Create("camera")->Add<Camera>();
    camera->size = options.halfHeight;
    camera->background = Color::Parse(options.background);
    // The rotation has to be set before the position, which is reckoned from Forward. Stepping
    // back along the view keeps the looked-at point in the middle of the picture whatever the
    // tilt.
    camera->node->SetLocalRotation(Euler(options.tilt, 0, 0));
    camera->node->SetLocalPosition(Vec3(options.look[0], options.look[1], options.look[2]) -
                                   camera->node->Forward() * kDistance);
}

// The renderer draws the game's screen, so this draws one that covers the picture, and cuts the picture out of it.
Pixels Shoot(const Options& options) {
    const auto [width, height] = options.size;
    // The larger ratio makes the screen cover the picture both ways. For a 300x800 screen and a
    // 600x800 picture, the ratios are 2 and 1, so the whole is drawn at 600x1600. Rounding up
    // keeps it from falling a pixel short.
    const Vec2 screen = glm::ceil(Screen::Size() * std::max(width / Screen::Size().x, height / Screen::Size().y));
    // The camera's size spans the whole height, so it grows with the part that is cut off. In that
    // example it doubles, and the middle 800 of 1600 rows show just the half height asked for.
    Camera::Main()->size *= screen.y / static_cast<float>(height);
    const Pixels whole = Renderer::Capture(static_cast<int>(screen.x), static_cast<int>(screen.y), options.transparent);
    // Cuts evenly from both sides; in the example, x is 0 and y is (1600 - 800) / 2 = 400.
    return whole.Crop((whole.width - width) / 2, (whole.height - height) / 2, width, height);
}

int Run(const Options& options) {
    // Data and cache go to a folder of this process's own, so that a run neither finds nor leaves
    // a saved state, and two runs at once do not meet.
    const auto scratch = std::filesystem::temp_directory_path() / ("model_view-" + std::to_string(getpid()));
    SteppedClock clock;
    Engine engine(
        {.packageFolder = options.package, .dataFolder = scratch, .cacheFolder = scratch, .shape = ScreenShape::Tablet},
        clock);
    OpenBundles(options.package);
    AddCamera(options);

    Ref<Node> first;
    for (const std::string& path : options.things) {
        const Ref<Node> thing = Make(path);
        // Multiplied from the left, the turn comes after the thing's own rotation, and so goes
        // about the upright axis even if the thing itself is tilted.
        thing->SetLocalRotation(Euler(0, options.turn, 0) * thing->LocalRotation());
        // The first thing is the wearer and is never put on itself; all later ones take its bones.
        if (first) PutOn(*first, *thing);
        if (!first) first = thing;
    }
    // Only the first thing's animator plays. The others move with it through the bones they share,
    // which is why PutOn comes before.
    if (!options.clip.empty() && !first->GetInChildren<Animator>()->Play(options.clip)) {
        throw std::runtime_error("no clip " + options.clip);
    }
    while (Time::Now() < options.time) engine.Tick();

    // The conversion to bool tells whether the file opened and took the data. The result is kept
    // and thrown on only after the scratch folder is removed.
    const bool written = static_cast<bool>(std::ofstream(options.out, std::ios::binary) << Shoot(options).EncodePng());
    std::filesystem::remove_all(scratch);
    if (!written) throw std::runtime_error("cannot write " + options.out);
    std::cout << Renderer::LastStats().drawCalls << " draw calls, " << Renderer::LastStats().triangles
              << " triangles\n";
    // The picture is written even when the engine has recorded faults; the exit status alone tells
    // a script of them.
    return Faults::Count() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace lk

int main(int argc, char** argv) try {
    lk::Options options;
    CLI::App app("Renders baked models and blueprints to a PNG.");
    // Defaults apply only to options added afterwards, so this stands first. The comma lets
    // "--size 600,800" fill both numbers.
    app.option_defaults()->always_capture_default()->delimiter(',');
    app.add_option("things", options.things, "Content paths. Skinned ones are put on the first one's bones")
        ->required();
    app.add_option("--package", options.package, "The baked content");
    app.add_option("-o,--out", options.out, "The picture");
    app.add_option("--size", options.size, "Its width and height")->check(CLI::Range(1, 4096));
    app.add_option("--look", options.look, "The point in its middle");
    app.add_option("--half-height", options.halfHeight, "Half of its height, in world units");
    app.add_option("--tilt", options.tilt, "Degrees by which the camera looks down");
    app.add_option("--turn", options.turn, "Degrees by which the things are turned about y");
    app.add_option("--clip", options.clip, "A state of the first thing's animator");
    app.add_option("--time", options.time, "Seconds that pass before the picture");
    app.add_option("--background", options.background, "Its colour");
    app.add_flag("--transparent", options.transparent, "No background");
    // Returns from main by itself for --help and for bad arguments.
    CLI11_PARSE(app, argc, argv);
    return lk::Run(options);
} catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
}
