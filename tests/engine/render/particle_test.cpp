/*
 * Plays single-emitter effects in front of a camera and judges them by what reaches the draw list.
 * Each test starts its effect through Play, moves time on with Step and reads the covered areas
 * through Drawn, so timing, looping and size are checked as they would be seen.
 */
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace lk {
namespace {

class Particles : public EngineTest {
protected:
    void Play(ParticleEmitter emitter) {
        camera = Node::Create("camera")->Add<Camera>();
        effect = Node::Create("effect")->Add<ParticleSystem>();
        emitter.sprites = {Sprite::Whole(Texture::White())};
        // Alpha stays at 1 for the whole life, so age alone does not make a particle invisible.
        emitter.alphaOverLife = Curve::Linear(0, 1, 1, 1);
        effect->emitters = {emitter};
        effect->Play();
    }

    // What each particle covers of the view.
    std::vector<Rect> Drawn() const {
        // Nothing in view means no commands at all. Otherwise the particles share one sprite, and
        // the first command is taken to be their batch; std::get throws if it is of another kind.
        const DrawList list = ListWhatIsSeen(*camera, Screen::Size().y);
        return list.Commands().empty() ? std::vector<Rect>{} : std::get<DrawList::Batch>(list.Commands()[0]).areas;
    }

    Ref<Camera> camera;
    Ref<ParticleSystem> effect;
};

TEST_F(Particles, ABurstWaitsLivesStopsAndCanBePlayedAgain) {
    // A copy taken before the effect starts. That its next number still matches at the end shows
    // that the effect drew nothing from the shared stream.
    RandomStream untouched = Random::Stream();
    Play({.count = 7, .delay = 0.5f, .life = {1, 1}});
    for (int round = 0; round < 2; ++round) {
        Step(0.4f);
        EXPECT_EQ(Drawn().size(), 0u);
        // At 1.4 s the burst, born at 0.5 s with a life of 1 s, is still there; at 1.6 s it is
        // gone.
        Step(1);
        EXPECT_EQ(Drawn().size(), 7u);
        EXPECT_TRUE(effect->IsPlaying());
        Step(0.2f);
        EXPECT_TRUE(effect->IsStopped());
        effect->Play();
    }
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(Particles, ALoopRunsUntilItIsStoppedAndItsLastParticleIsGone) {
    Play({.count = 10, .duration = 1, .loop = true, .prewarm = true, .life = {2, 2}});
    Step(0.05f);
    // Ten particles per one-second lap, living two seconds each, keep 20 alive, and prewarming has
    // them there from the start. After Stop no new ones come: one second later the older ten are
    // gone, and after 2.1 s the rest.
    EXPECT_EQ(Drawn().size(), 20u);
    Step(30);
    EXPECT_EQ(Drawn().size(), 20u);
    effect->Stop();
    Step(1);
    EXPECT_EQ(Drawn().size(), 10u);
    Step(1.1f);
    EXPECT_TRUE(effect->IsStopped());
}

TEST_F(Particles, KeepTheirSizeOnTheScreenUnderAnyScaleAndCamera) {
    Play({.size = {240, 240}});
    EXPECT_NEAR(Drawn().at(0).height, 0.2f, 1e-4f);
    effect->node->SetLocalScale({100, 500, 1});
    camera->size = 6;
    camera->node->SetRotation(Euler(33.8f, 0, 0));
    EXPECT_NEAR(Drawn().at(0).height, 0.2f, 1e-4f);
}

}  // namespace
}  // namespace lk
