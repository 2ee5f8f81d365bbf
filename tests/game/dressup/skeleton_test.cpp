/*
 * Checks two parts of dressing up: strands that swing on springs, and clothing moved onto a body's
 * skeleton. The Spring fixture hangs one strand on a SpringSkeleton, and its tests let time run
 * before they compare where the tip came to rest. The rebinding test needs no time: it calls the
 * utility once and compares bones, root and parent.
 */
#include "engine/render/skinned_mesh_renderer.h"
#include "game/dressup/skeleton/skin2_skeleton_util.h"
#include "game/dressup/skeleton/spring_skeleton.h"
#include "support/engine_test.h"

namespace lk {
namespace {

// A strand of length 1 that sticks out sideways, under gravity as strong as its stiffness.
class Spring : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const Ref<Node> joint = Node::Create("joint", Node::Create("head"));
        tip = Node::Create("tip", joint);
        tip->SetLocalPosition({1, 0, 0});
        springs = joint->Parent()->Add<SpringSkeleton>();
        // Equal strength gives both pulls the same weight: (1, 0, 0) plus (0, -1, 0), normalized,
        // is sagged, about (0.71, -0.71, 0).
        springs->Gravity = {0, -springs->StiffnessScale, 0};
        SpringBone& bone = springs->SpringBones().emplace_back();
        bone.transform = joint;
        bone.FixTransform = tip;
        bone.ResetPosture();
    }
    static bool IsNear(Vec3 a, Vec3 b) { return glm::distance(a, b) < 0.01f; }

    const Vec3 sagged = Normalized({1, -1, 0});
    Ref<Node> tip;
    Ref<SpringSkeleton> springs;
};

TEST_F(Spring, SettlesBetweenItsRestDirectionAndGravityAndLagsBehindAMove) {
    Step(5);
    EXPECT_TRUE(IsNear(tip->Position(), sagged));
    springs->node->SetPosition({0, 0, 0.3f});
    Tick();
    // One tick after the head moved 0.3 along z, the tip must have followed by less than 0.1; a
    // rigid child would be at 0.3 already.
    EXPECT_LT(tip->Position().z, 0.1f);
    Step(5);
    EXPECT_TRUE(IsNear(tip->Position(), sagged + Vec3(0, 0, 0.3f)));
}

TEST_F(Spring, SwitchedOffItSwingsOnUnseen) {
    springs->DynamicRatio = 0;
    Step(1);
    EXPECT_TRUE(IsNear(springs->SpringBones()[0].Tip(), {1, 0, 0}));
    springs->DynamicRatio = 1;
    // Disabling stops the writing to the nodes, not the simulation: the tip node stays put while
    // the bone's own Tip goes on to sagged.
    springs->SetEnable(false);
    Step(5);
    EXPECT_TRUE(IsNear(tip->Position(), {1, 0, 0}) && IsNear(springs->SpringBones()[0].Tip(), sagged));
}

TEST_F(Spring, RestsOnAScaledCollider) {
    const Ref<Node> shoulder = Node::Create("shoulder");
    shoulder->SetPosition(sagged);
    springs->SpringColliders() = {{0.05f, shoulder}};
    springs->SetScale(2);
    springs->SetScale(2);
    Step(5);
    EXPECT_NEAR(glm::distance(tip->Position(), sagged), 0.4f, 0.01f);
    EXPECT_NEAR(glm::length(springs->SpringBones()[0].Tip()), 1, 0.001f);
}

using Rebinding = EngineTest;

TEST_F(Rebinding, ABoneWithoutANamesakeKeepsItsSlot) {
    const Ref<Node> body = Node::Create("body"), hip = Node::Create("hip", body), arm = Node::Create("arm", hip);
    const Ref<Node> item = Node::Create("item", body);
    const auto cloth = Node::Create("cloth", item)->Add<SkinnedMeshRenderer>();
    cloth->bones = {Node::Create("arm", item), Node::Create("ribbon", item), Node::Create("hip", item)};
    cloth->rootBone = cloth->bones[2];

    EXPECT_EQ(Skin2SkeletonUtil::Skin2Skeleton(item, body), cloth);
    // The order must hold because skin weights refer to bones by index. Nothing under body is
    // called ribbon, so body itself fills the middle slot.
    EXPECT_EQ(cloth->bones, (std::vector{arm, body, hip}));
    EXPECT_TRUE(cloth->rootBone == hip && cloth->node->Parent() == body && !item);
}

}  // namespace
}  // namespace lk
