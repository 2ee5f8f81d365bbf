// The floating texts over the restaurant: what a guest paid, the stars, and the notes on upgrades and new foods. Each
// view shows one thing: its words fade, the amounts rise and go, and the view itself stays. Positions are in the
// interface's world space.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class Label;

class Bill : public Component {
public:
    // Under the scene's GameUI; empty when its blueprint is missing.
    static Ref<Bill> Create();

    void Describe(Fields& f) override;
    void OnCreate() override;

    // One line for each amount above zero.
    void ShowText(Vec3 start, int coins, int dressBonus, int furnishBonus, int pearls);
    void ShowCoin(Vec3 start, Vec3 destination);
    void ShowPearl(Vec3 start, Vec3 destination);
    void ShowSpecialTip(Ref<Node> anchor);
    void ShowUpgradeTxt() { ShowNote(upgrade_txt); }
    void ShowNewFoodTxt() { ShowNote(newfood_txt); }
    // After `index` + 2 seconds, announces the star and then flies it to `destination`.
    void ShowStarTxt(int starNum, int index, Vec3 destination, Action onLanded);

private:
    void ShowNote(Ref<Node> note);
    Routine AnnounceStar(int starNum, int index, Vec3 destination, Action onLanded);

    Ref<Node> coin, pearl;
    Ref<Node> Text;
    Ref<Node> billObj, dressObj, furnishObj, pearlObj;
    // The amounts of the four lines.
    Ref<Label> bill_txt, bill_dress, bill_furnish, bill_pearl;
    Ref<Node> special_tip, upgrade_txt, newfood_txt;
};

}  // namespace lk
