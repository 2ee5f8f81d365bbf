// The views of the five foods. Only their templates name them.

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/simulation/record/order_book.h"
#include "game/restaurant/simulation/views/effects.h"
#include "game/restaurant/simulation/views/food_base.h"

namespace lk {

// A food on a stick is one picture.
class OnePictureFood : public FoodBase {
public:
    void Describe(Fields& f) override {
        // The base binds IsUI and cha, which would be left out without this call.
        FoodBase::Describe(f);
        f("icon", icon);
    }

protected:
    Ref<Node> icon;
};

// The overrides are private here but public or protected in FoodBase, whose methods reach them by
// virtual call.
class Sugar : public OnePictureFood {
    FoodTypeName GetFoodTypeName() const override { return FoodTypeName::Sugar; }
    std::vector<Part> Parts() const override { return {{icon, AtFoodLevel("icon_Sugar0")}}; }
};

class BBQ : public OnePictureFood {
    FoodTypeName GetFoodTypeName() const override { return FoodTypeName::BBQ; }
    std::vector<Part> Parts() const override { return {{icon, AtFoodLevel("icon_BBQs0")}}; }
};

class Bun : public FoodBase {
    void Describe(Fields& f) override {
        FoodBase::Describe(f);
        f("bun", bun);
        f("Steamer", Steamer);
    }
    FoodTypeName GetFoodTypeName() const override { return FoodTypeName::Bun01; }
    std::vector<Part> Parts() const override {
        // A special guest's level changes the bun alone, while the steamer follows its own
        // upgrade. With 4 asked for and a steamer at 2, the names are icon_Bun04 and
        // icon_Steamer02.
        return {{bun, AtFoodLevel("icon_Bun0")}, {Steamer, AtLevelOf("Steamer", "icon_Steamer0")}};
    }

    Ref<Node> bun, Steamer;
};

class Pastry : public FoodBase {
    void Describe(Fields& f) override {
        FoodBase::Describe(f);
        f("Plate", Plate);
        f("_Pastry", mPastry);
    }
    FoodTypeName GetFoodTypeName() const override { return FoodTypeName::Pastry; }
    std::vector<Part> Parts() const override {
        return {{Plate, AtLevelOf("Plate", "icon_Plate0")}, {mPastry, AtFoodLevel("icon_Pastry0")}};
    }
    // The last plate is a stand, on which the pastry sits further forward.
    void Arrange() override {
        if (UpgradeData::instance().GetUpgrageLockLevel("Plate") != kStandLevel) return;
        // Sets the position rather than adding to it, so repeated refreshes do not push the pastry
        // further. IsUI picks the units in which y is given.
        mPastry->SetLocalPosition(IsUI ? Vec3(0, -14, -0.16f) : Vec3(0, -0.12f, -0.16f));
    }

    static constexpr int kStandLevel = 5;

    Ref<Node> Plate, mPastry;
};

class Tea : public FoodBase {
    // The pieces, in the order in which a tea is put together.
    static constexpr int kCup = 1, kLeaves = 2, kWater = 3;

    void Describe(Fields& f) override {
        FoodBase::Describe(f);
        f("_Tea", mLeaves);
        f("TeaCup", TeaCup);
        f("TeaCup_s", TeaCup_s);
        f("Water", Water);
    }
    FoodTypeName GetFoodTypeName() const override { return FoodTypeName::Tea; }
    std::string Sheet() const override { return kStationSheet; }
    // The special guest's level, when there is one, else the tea's own.
    void Arrange() override {
        // One level serves all four pictures, so the cup follows the special guest too, unlike
        // Bun's steamer.
        const int wanted = IsSpecailFood ? SpecialFoodLevel("Tea") : -1;
        mLevel = wanted >= 0 ? wanted : UpgradeData::instance().GetUpgrageLockLevel("Tea");
    }
    std::string Brew() const { return fmt::format("Tea0{}", mLevel); }
    std::string Leaves() const { return Brew() + "_s"; }

    std::vector<Part> Parts() const override {
        const std::string cup = fmt::format("TeaCup0{}", mLevel);
        // The leaves are listed so that they are registered and get their sprite, but Draw keeps
        // them hidden: a finished tea shows cup, water and rim. At level 3 the names are Tea03_s,
        // TeaCup03, Tea03 and TeaCup03_s.
        return {{mLeaves, Leaves(), false}, {TeaCup, cup}, {Water, Brew()}, {TeaCup_s, cup + "_s"}};
    }

    void ShowPice(int count) override {
        // A count outside 1 to 3 shows no piece: 0 fails the first test and 4 the second. At 2 the
        // cup, its rim and the leaves show. Draw brings back the finished tea, so a count holds
        // until the next Draw.
        const auto has = [count](int piece) { return count >= piece && count <= kWater; };
        node->SetActive(true);
        TeaCup->SetActive(has(kCup));
        TeaCup_s->SetActive(has(kCup));
        mLeaves->SetActive(has(kLeaves));
        Water->SetActive(has(kWater));
    }

    bool SetPice2Object(int number, Ref<Node> flyer) override {
        if (number != kLeaves && number != kWater) return false;
        // Handing out the water hides the leaves at once; ShowPice(3) switches them on again.
        if (number == kWater) mLeaves->SetActive(false);
        ShowStationSprite(flyer, number == kLeaves ? Leaves() : Brew());
        return true;
    }

    // TeaCup_s is the cup's near rim, which lies over what is in it.
    Ref<Node> mLeaves, TeaCup, TeaCup_s, Water;
    // Holds only until the first Arrange, which RefreshIcon runs before Draw.
    int mLevel = 1;
};

LK_COMPONENT(Sugar);
LK_COMPONENT(BBQ);
LK_COMPONENT(Bun);
LK_COMPONENT(Pastry);
LK_COMPONENT(Tea);

}  // namespace lk
