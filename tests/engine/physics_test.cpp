/*
 * Places colliders of known size and asks Physics about them by ray and by flat overlap. The
 * expected numbers follow from shapes one unit across before scaling, and from rays that start at
 * depth 0 and run along +z.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace lk {
namespace {

class PhysicsTest : public EngineTest {
protected:
    template <class Shape>
    static Ref<Shape> Place(Vec3 at, float scale = 1) {
        const Ref<Node> node = Node::Create("shape");
        node->SetPosition(at);
        node->SetLocalScale(scale);
        return node->Add<Shape>();
    }

    static Ray Ahead(float x, float y = 0) { return {{x, y, 0}, {0, 0, 1}}; }
};

TEST_F(PhysicsTest, RaysHitTheNearestActiveShapeOnTheirLayers) {
    const auto box = Place<BoxCollider>({0, 0, 10}, 4);
    const auto sphere = Place<SphereCollider>({0, 0, 5}, 2);
    Place<BoxCollider>({0, 0, -5});
    Place<BoxCollider>({0, 0, 2}, 0);

    // The sphere has radius 1 and its front is at 5 - 1 = 4; the box of side 4 begins at 10 - 2 =
    // 8. The shape behind the ray and the one scaled to 0 give no hit.
    const auto hits = Physics::RaycastAll(Ahead(0));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_FLOAT_EQ(hits[0].distance, 4);
    EXPECT_EQ(hits[1].point, Vec3(0, 0, 8));
    EXPECT_EQ(Physics::Raycast(Ahead(0.9f, 0.9f))->node, box->node);
    EXPECT_FALSE(Physics::Raycast(Ahead(0), {}, 3.9f));

    // The box ends at x = 2 until it is turned. Then a corner reaches 2.83, while (1.9, 1.9), 2.69
    // from the middle, falls outside.
    EXPECT_FALSE(Physics::Raycast(Ahead(2.5f)));
    box->node->SetRotation(Euler(0, 0, 45));
    EXPECT_TRUE(Physics::Raycast(Ahead(2.5f)));
    EXPECT_FALSE(Physics::Raycast(Ahead(1.9f, 1.9f)));

    sphere->node->layer = Layer::IgnoreRaycast;
    box->node->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Ahead(0)));
    sphere->node->DestroyNow();
    EXPECT_FALSE(Physics::Raycast(Ahead(0), {}));
}

TEST_F(PhysicsTest, AMergedMeshGivesTextureCoordinatesUnlessItIsConvex) {
    const auto board = Place<MeshCollider>({0, 0, 3}, 2);
    board->mesh = Mesh::Quad();
    Mat4 toTheRight(1);
    toTheRight[3].x = 2;
    board->mesh->Merge(*Mesh::Quad(), toTheRight);

    // The second quad's middle is at 2 * 2 = 4, so the hit is at (0.25, -0.3) in its own units;
    // adding a half gives (0.75, 0.2).
    const auto hit = Physics::Raycast(Ahead(4.5f, -0.6f));
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 3);
    EXPECT_LT(glm::distance(hit->uv, {0.75f, 0.2f}), 1e-5f);
    EXPECT_FALSE(Physics::Raycast(Ahead(2)));
    board->convex = true;
    EXPECT_EQ(Physics::Raycast(Ahead(4.5f, -0.6f))->uv, Vec2(0));
}

TEST_F(PhysicsTest, FlatQueriesIgnoreDepthAndAnswerTheFrontFirst) {
    const Ref<Collider> back = Place<BoxCollider>({0, 0, 50}, 2), front = Place<SphereCollider>({1, 0, -50}, 2);
    using Found = std::vector<Ref<Collider>>;
    EXPECT_EQ(Physics::OverlapPoint({0.5f, 0}), (Found{front, back}));
    EXPECT_EQ(Physics::OverlapPoint({0.1f, 0.9f}), Found{back});
    // The nearest corner of the box, (-1, 1), is 0.71 away, between the two radii.
    EXPECT_EQ(Physics::OverlapCircle({-1.5f, 1.5f}, 0.6f), Found{});
    EXPECT_EQ(Physics::OverlapCircle({-1.5f, 1.5f}, 0.8f), Found{back});
    EXPECT_EQ(Physics::OverlapArea({3, 1}, {1.5f, 0}), Found{front});
}

}  // namespace
}  // namespace lk
