// The dress-up page: the shopkeeper is dressed from the picker and turned by a drag. Finishing saves her outfit, whose
// stars raise every bill in the restaurant; going home saves nothing.
#pragma once

#include <array>

#include "game/frame/animation/animation_name.h"
#include "game/frame/page/p_base.h"

namespace lk {

class Model;
class ScrollBaseLayer2;
class ScrollItemUtil2;
struct TransformChangeDressData;

class P002 : public PBase {
public:
    static constexpr float kBestBonusRatio = 0.2f;

    // The share of a bill that an outfit adds.
    static float BonusRatio(int stars);

    PageNumber GetPageNum() const override { return PageNumber::P002; }
    // Puts on the item of that index, 0 for none, as the cell chose it.
    void ChangeDressUp(const std::string& category, int index, Ref<ScrollItemUtil2> cell = {});
    // Those of the outfit, which also set the bonus that it earns.
    int CalculateStars();
    void Describe(Fields& f) override;

private:
    void SuperAwake() override;
    void OnFinishLoading() override;
    void OnHomeYesClick() override;

    void CreateGirl();
    Routine KeepTouchAreaOnHer();
    void FitTouchArea();
    void RevealGirl();
    void CreatePicker();
    void SetClick();
    void TransformCallback(const TransformChangeDressData& data);
    Routine OpenPicker();
    Routine ShowGuide();

    void OnItemCustomClick(Ref<ScrollItemUtil2> cell);
    void OnItemCustomEnd(Ref<ScrollItemUtil2> cell);
    void ChangeBackgroundEffect(int index);
    void PlayParticle(const std::string& category, int number);

    void OnGirlDown(Vec3 point, Ref<Node>);
    void OnGirlUp(Vec3 point, Ref<Node>);
    void Turn(Vec3 point, float degreesPerPoint);

    Routine Finish();
    std::vector<std::string> WornItems() const;

    // What a drag turns, and inside it where the girl is made.
    Ref<Node> obj, sceneModel;
    // The part of the interface that covers her.
    Ref<Node> touchArea;
    // Holds an anchor, named after it with "_pos", for each effect of putting something on.
    Ref<Node> ParticlePos;
    Ref<Node> gameViewParPos;
    // In the interface: the upper right and the lower left corner of where items may be dropped.
    std::vector<Ref<Node>> modelPosList;
    // Stands in front of her until she is dressed.
    Ref<Node> bg;

    Ref<Model> model;
    Ref<ScrollBaseLayer2> m_scroll;

    // In screen points.
    float dragPositionX = 0;
    Vec3 clickPos{0};
    // Degrees.
    int rotateIndex = 0;
    // What she does when tapped, in turn.
    std::array<AnimationName, 4> aniList{AnimationName::aniIdle02, AnimationName::anideco, AnimationName::anihair,
                                         AnimationName::anidress};
    size_t aniPlayOrder = 0;

    // The background effect, its stars and its item index; 0 for none.
    Ref<Node> particleObj;
    int particleStar = 0;
    int particleIndex = 0;
};

}  // namespace lk
