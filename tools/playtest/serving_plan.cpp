/*
 * Turns the present state of the level into an ordered list of nodes to tap, without tapping any
 * of them. Each call builds a fresh Plan: its constructor chooses the guests and sets their orders
 * against the tray and the stations, then Make appends taps step by step. The steps share
 * mMissing, mSpare and mRoom, which stay fixed after the constructor, so no step sees the effect
 * of a tap listed before it.
 */
#include "playtest/serving_plan.h"

#include "game/frame/config/upgrade_tables.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/level/bubbles/compose_bubble.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"

namespace lk::playtest {

namespace {

using enum FoodTypeName;
using Status = SteamingOrBakingFoodStatus;

// TapSpot looks a spot up by name, so a station added here needs a namesake in ChefToPosName.
constexpr std::array kStations{Bun01, Bun02, BBQ};

// Both bun stations yield Bun01, the name used when matching orders, so Bun02 must be translated
// before any comparison with mMissing.
FoodTypeName DishOf(FoodTypeName station) { return station == Bun02 ? Bun01 : station; }

// It has cooked before the shopkeeper could be back from a guest.
bool IsQuick(FoodTypeName station) {
    constexpr int kLeastSecondsSaved = 5;
    const std::string tool = UpgradeData::instance().GetUpgradeLockLevelKey(station == BBQ ? "BBQS" : "Steamer");
    return UpgradelItemsConfigByte::At(tool).time >= kLeastSecondsSaved;
}

// Removes a single copy, so duplicates count: with one Bun01 in the list, a first call for it
// succeeds and a second returns false.
bool TakeOne(Foods& foods, FoodTypeName food) {
    const auto found = std::ranges::find(foods, food);
    if (found == foods.end()) return false;
    foods.erase(found);
    return true;
}

class Plan {
public:
    // The order matters: FindGuests sorts, so cutting the list to one keeps the least patient
    // guest, and CountDishes must then see only the guests that remain.
    explicit Plan(bool oneGuestAtATime) {
        FindGuests();
        if (oneGuestAtATime && mGuests.size() > 1) mGuests.resize(1);
        CountDishes();
    }

    std::vector<Ref<Node>> Make() {
        // A started piece is finished before anything else, as the sole tap. With TeaCup next, or
        // with a full tray, the ordinary steps run instead, so a full tray can still be emptied by
        // serving.
        const TeaPice nextPiece = mLevel.mComposeBubble->NextPice();
        if (nextPiece == TeaPice::None) return {};
        if (nextPiece != TeaPice::TeaCup && !mHud.IsUiMaxFood()) return {mLevel.GetClickPosByPice(nextPiece)};

        TakeCookedFood();
        LightStations();
        // Checked before any step that leads away from the stations. An empty result can thus mean
        // waiting, not only that nothing is left to do.
        if (mTaps.empty() && IsWorthWaiting()) return {};
        FetchReadyFood();
        Serve();
        TakePayment();
        CleanTables();
        MakeRoomOnTray();
        return mTaps;
    }

private:
    void FindGuests() {
        mGuests = PlayerManager::Instance->GetAllGuestPlayers();
        std::erase_if(mGuests, [](Ref<Player> guest) {
            return guest->IsCompleteGuest || !guest->HasArrived() || guest->IsHideBubble() ||
                   GuestManager::GetGuestInRegion(guest) == PlayerInRegion::None;
        });
        std::ranges::sort(mGuests, {}, &Player::GetBleed);
    }

    void CountDishes() {
        // Starts with the whole tray and strikes out one copy per ordered dish. A tray of Bun01
        // and Tea against orders for Bun01 and BBQ leaves Tea in mSpare and BBQ in mMissing.
        mSpare = mHud.TrayFoods();
        for (const Ref<Player> guest : mGuests) {
            // A guest with IsSpecialFood reserves nothing from the tray; Serve taps such a guest
            // whatever the tray holds.
            for (const FoodTypeName food : guest->IsSpecialFood ? Foods{} : guest->GetFoodList()) {
                if (!TakeOne(mSpare, food)) mMissing.push_back(food);
            }
        }
        mRoom = mHud.MaxFoodNum - static_cast<int>(mHud.TrayFoods().size());
        for (const FoodTypeName station : kStations) {
            const Status status = mLevel.GetFoodStatus(station);
            // Food cooking or cooked will need a slot even if nobody ordered it; burnt food will
            // not. With four slots, three dishes on the tray and two stations busy, mRoom ends at
            // -1.
            if (status != Status::NotGoodFood && status != Status::GoodFood) continue;
            TakeOne(mMissing, DishOf(station));
            --mRoom;
        }
    }

    void TakeCookedFood() {
        for (const FoodTypeName station : kStations) {
            const Status status = mLevel.GetFoodStatus(station);
            // Burnt food needs no slot, so it is cleared even when the tray is full.
            if (status == Status::BurntFood || (status == Status::GoodFood && !mHud.IsUiMaxFood())) TapSpot(station);
        }
    }

    void LightStations() {
        for (const FoodTypeName station : kStations) {
            // CountDishes has already struck out what is cooking, so one ordered Bun01 that is on
            // a station does not light the other one.
            const bool isWanted = std::ranges::count(mMissing, DishOf(station)) > 0;
            if (isWanted && mRoom > 0 && mLevel.GetFoodStatus(station) == Status::NotFire) TapSpot(station);
        }
    }

    bool IsWorthWaiting() const {
        return std::ranges::any_of(kStations, [this](FoodTypeName station) {
            return mLevel.GetFoodStatus(station) == Status::NotGoodFood && IsQuick(station);
        });
    }

    void Serve() {
        for (const Ref<Player> guest : mGuests) {
            if (guest->IsSpecialFood || mHud.HaveFood(guest->GetFoodList()) != None) TapGuest(guest);
        }
    }

    void TakePayment() {
        for (const Ref<Player> guest : mGuests) {
            // Goes through mGuests, so a plan for one guest takes payment from that guest alone,
            // while CleanTables covers every table.
            if (guest->mToDestinationState == ToDestinationState::EnterGuestCheckOut) TapGuest(guest);
        }
    }

    void CleanTables() {
        for (const CTable& table : mLevel.TableInfoList) {
            if (table.IsTableDirty()) TapSpot(table.Region());
        }
    }

    void FetchReadyFood() {
        // Dishes from the stations are passed over here, since LightStations deals with them.
        for (const FoodTypeName food : mRoom > 0 ? mMissing : Foods{}) {
            if (food == Tea) mTaps.push_back(mLevel.GetClickPosByPice(TeaPice::TeaCup));
            if (food == Sugar || food == Pastry) TapSpot(food);
        }
    }

    void MakeRoomOnTray() {
        // Below zero, food on the stations already lacks a slot, so a spare dish must go even if
        // nothing is missing. At exactly zero it goes only when a missing dish needs the place.
        // One slot is tapped per plan.
        const bool isShort = mRoom < 0 || (mRoom == 0 && !mMissing.empty());
        if (isShort && !mSpare.empty()) mTaps.push_back(mHud.GetSlot(mHud.GetFoodIndex(mSpare.front())));
    }

    // Foods and tables are named like their spots.
    void TapSpot(auto place) { mTaps.push_back(mLevel.GetClickPos(ParseEnum<ChefToPosName>(EnumName(place)).value())); }

    void TapGuest(Ref<Player> guest) {
        mTaps.push_back(guest->GetBubbleCenter());
        mTaps.push_back(guest->node->Find("click_box"));
    }

    // Both instances must exist before a Plan is built, as they are dereferenced here, ahead of
    // the constructor's body.
    const ChefDataManager& mLevel = *ChefDataManager::Instance;
    const ChefUI& mHud = *ChefUI::Instance;
    // Those who can be served or can pay, the least patient first.
    Players mGuests;
    // Ordered, and neither on the tray nor cooking; and on the tray, but not ordered.
    Foods mMissing, mSpare;
    // Slots of the tray that will still be free when all that is cooking has been taken.
    int mRoom = 0;
    std::vector<Ref<Node>> mTaps;
};

}  // namespace

std::vector<Ref<Node>> ThingsWorthTapping(bool oneGuestAtATime) { return Plan(oneGuestAtATime).Make(); }

}  // namespace lk::playtest
