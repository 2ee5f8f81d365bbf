/*
 * Checks that a skinned glTF model is read, animated and posed correctly, using a tiny binary
 * built in memory. MakeGlb assembles that binary, and the fixture writes one intact and two
 * damaged copies into a scratch package. Two tests turn the bytes into a node tree through
 * DescribeModel and Blueprint, play clips on its Animator and read the first vertex, whose place
 * in each pose can be worked out by hand. The last test loads the damaged copies through Resources
 * and counts the faults.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/blueprint.h"
#include "support/engine_test.h"

namespace lk {
namespace {

// One triangle at glTF's z = 2 on one bone at z = 1. The clip "turn" holds the bone a quarter turn about y, and "rest"
// holds it where it is.
std::string MakeGlb(float lastIndex = 2) {
    // The order matters, since the JSON below refers to these by index: positions 0, triangle
    // indices 1, inverse bind matrix 2, key time 3, turn 4, rest 5. The matrix is stored by
    // columns and takes away the bone's z = 1, so the first vertex lies at (0, 0, 1) as seen from
    // the bone.
    const std::vector<std::pair<const char*, std::vector<float>>> arrays = {
        {"VEC3", {0, 0, 2, 1, 0, 2, 0, 1, 2}},
        {"SCALAR", {0, 1, lastIndex}},
        {"MAT4", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -1, 1}},
        {"SCALAR", {1}},
        {"VEC4", {0, 0.70710678f, 0, 0.70710678f}},
        {"VEC4", {0, 0, 0, 1}},
    };
    Json file = Json::parse(R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"name": "bone", "translation": [0, 0, 1]}, {"name": "skin", "mesh": 0, "skin": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
        "materials": [{"extras": {"outline": 0.5, "blend": "cutout"}}],
        "skins": [{"joints": [0], "inverseBindMatrices": 2}],
        "animations": [
            {"name": "turn", "samplers": [{"input": 3, "output": 4}],
             "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]},
            {"name": "rest", "samplers": [{"input": 3, "output": 5}],
             "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}]})");
    std::string data;
    size_t view = 0;
    for (const auto& [type, values] : arrays) {
        // Floats per element: 1 for SCALAR, 16 for MAT4, otherwise the digit that ends VEC3 or
        // VEC4. The nine position floats thus make three elements in 36 bytes.
        const size_t each = type[0] == 'S' ? 1 : type[0] == 'M' ? 16 : type[3] - '0', bytes = values.size() * 4;
        file["accessors"].push_back(
            {{"bufferView", view++}, {"componentType", 5126}, {"type", type}, {"count", values.size() / each}});
        file["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", data.size()}, {"byteLength", bytes}});
        data.append(reinterpret_cast<const char*>(values.data()), bytes);
    }
    file["buffers"].push_back({{"byteLength", data.size()}});
    std::string text = file.dump();
    // glTF chunks are padded to four bytes, the JSON one with spaces. Negating the unsigned size
    // gives the gap: 10 yields 2. The binary chunk holds four-byte floats and needs no padding.
    text.append(-text.size() % 4, ' ');
    const auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // 28 is the 12-byte file header plus two chunk headers of 8 bytes. "BIN" is given its length,
    // or the string would end before the zero byte.
    return "glTF" + word(2) + word(28 + text.size() + data.size()) + word(text.size()) + "JSON" + text +
           word(data.size()) + std::string("BIN\0", 4) + data;
}

class ModelTest : public EngineTest {
protected:
    ModelTest() {
        std::ofstream(package / "flag.glb", std::ios::binary) << MakeGlb();
        // Index 3 points past the three vertices, which are numbered 0 to 2.
        std::ofstream(package / "stray.glb", std::ios::binary) << MakeGlb(3);
        // 200 bytes end inside the JSON chunk, short of the length that the header states.
        std::ofstream(package / "cut.glb", std::ios::binary) << MakeGlb().substr(0, 200);
        options.packageFolder = package.Path();
    }

    ScratchFolder package;
};

TEST_F(ModelTest, BonesClipsAndVerticesAreMirroredAlikeAndClipsCrossFade) {
    Json described = DescribeModel(MakeGlb(), "flag");
    Json& stored = described["children"][1]["SkinnedMeshRenderer"];
    ASSERT_EQ(stored["bones"][0], "/bone");
    // Both paths now go up from the skin's node to its sibling, the bone.
    stored["bones"][0] = stored["rootBone"] = "../bone";
    const Ref<Node> root = Blueprint(described).Instantiate();
    const auto skin = root->GetInChildren<SkinnedMeshRenderer>();
    const auto animator = root->Get<Animator>();
    const auto tipAfter = [&](int ticks) {
        Tick(ticks);
        animator->ApplyPose();
        return skin->PosedVertices()[0].position;
    };
    EXPECT_TRUE(skin->SharedMaterial()->IsCutout());
    EXPECT_EQ(skin->SharedMaterial()->outline, 0.5f);

    animator->Play("restLoop");
    EXPECT_LT(glm::distance(tipAfter(1), {0, 0, -2}), 1e-4f);
    animator->Play("turnLoop");
    // Three ticks into the fade, x lies strictly between 0 (rest) and 1 (turn), so the clips are
    // being mixed. When the fade is over, the quarter turn has taken (0, 0, 1) to (1, 0, 0) about
    // the bone, which is (1, 0, 1) in glTF and (1, 0, -1) once z is mirrored.
    EXPECT_NEAR(tipAfter(3).x, 0.6f, 0.2f);
    EXPECT_LT(glm::distance(tipAfter(10), {1, 0, -1}), 1e-4f);

    // The new bone stands at the origin, so only the inverse bind matrix still acts: z = 2 becomes
    // 1, mirrored to -1.
    skin->bones[0] = Node::Create("another bone");
    EXPECT_LT(glm::distance(tipAfter(1), {0, 0, -1}), 1e-4f);
    skin->bones[0]->DestroyNow();
    EXPECT_TRUE(skin->PosedVertices().empty());
}

// The draw lists pose only the animators that changed, and one that changed while switched off is posed once it is on:
// posing it by hand afterwards moves nothing.
TEST_F(ModelTest, ChangedPosesAreAppliedBeforeDrawingEvenAfterAPause) {
    Json described = DescribeModel(MakeGlb(), "flag");
    Json& stored = described["children"][1]["SkinnedMeshRenderer"];
    stored["bones"][0] = stored["rootBone"] = "../bone";
    const Ref<Node> root = Blueprint(described).Instantiate();
    const auto skin = root->GetInChildren<SkinnedMeshRenderer>();
    const auto animator = root->Get<Animator>();
    // Reads the vertex as the changed-pose pass left it, then forces a pose and expects exactly
    // the same place.
    const auto tip = [&] {
        Animator::ApplyChangedPoses();
        const Vec3 listed = skin->PosedVertices()[0].position;
        animator->ApplyPose();
        EXPECT_EQ(skin->PosedVertices()[0].position, listed);
        return listed;
    };

    animator->Play("turnLoop");
    Tick(10);
    EXPECT_LT(glm::distance(tip(), {1, 0, -1}), 1e-4f);

    root->SetActive(false);
    animator->SetLayerWeight(0, 0.5f);
    // This pass runs while the change is pending and the animator is off. Had it lost track of the
    // animator, the tip would still be at (1, 0, -1) below.
    Animator::ApplyChangedPoses();
    root->SetActive(true);
    animator->SetLayerWeight(0, 1);
    animator->Play("restLoop");
    Tick(10);
    EXPECT_LT(glm::distance(tip(), {0, 0, -2}), 1e-4f);
}

TEST_F(ModelTest, ADamagedModelIsAFault) {
    EXPECT_FALSE(Resources::Load<ModelAsset>("stray"));
    EXPECT_FALSE(Resources::Load<ModelAsset>("cut"));
    EXPECT_EQ(Faults::Count(), 2);
    Faults::Forget();
}

}  // namespace
}  // namespace lk
