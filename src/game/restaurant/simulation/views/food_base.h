// The small picture of one food, at its upgrade level: in a bubble, on the tray or on a table. The five views are in
// food_views.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/restaurant/simulation/kinds.h"

namespace lk {

class FoodBase : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnDestroy() override;

    // Both buns answer Bun01.
    virtual FoodTypeName GetFoodTypeName() const = 0;
    // The pictures appear once their sheet has loaded.
    void RefreshIcon();

    // Tea alone: shows the first `count` of cup, leaves and water.
    virtual void ShowPice(int /*count*/) {}
    // Tea alone: gives `flyer` the look of the piece of that number, from 1. False for a piece that does not fly.
    virtual bool SetPice2Object(int /*number*/, Ref<Node> /*flyer*/) { return false; }

    void PlayMaxFoodAni();
    // An all-zero colour shines without a tint.
    void ShowWhiteLight(Color color);
    // Calls back after a moment in which the cross, if asked for, can be seen.
    void PlayDeleteCha(bool showCha, Action onShown);

    // Draws the level that the special guest asks for, from the next RefreshIcon on.
    bool IsSpecailFood = false;
    // On the tray, in the interface's units; at a table, in the room's.
    bool IsUI = false;

protected:
    // One picture of the view.
    struct Part {
        Ref<Node> node;
        std::string sprite;
        bool isShown = true;
    };
    virtual std::vector<Part> Parts() const = 0;
    // Moves parts for the levels that need it, before the pictures come.
    virtual void Arrange() {}
    virtual std::string Sheet() const;
    // The name of a picture at the level of the food itself, and at that of its dish.
    std::string AtFoodLevel(std::string_view prefix) const;
    static std::string AtLevelOf(const std::string& item, std::string_view prefix);

private:
    void Draw();

    // Shown until the sheet has loaded.
    Ref<Node> DefaultIcon;
    Ref<Node> cha;
    // The parts that the highlighter knows.
    std::vector<Ref<Node>> mRegistered;
};

}  // namespace lk
