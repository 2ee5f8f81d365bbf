// The enumerations that the whole restaurant shares. Their names are used as text too: in tables, as highlight keys,
// and to match a spot with the food that is made there.
#pragma once

namespace lk {

// Orders ask for Bun01; Bun02 is the same bun from the second steamer.
enum class FoodTypeName { None, Bun01, Pastry, Tea, BBQ, Sugar, Bun02 };

// The spots that the shopkeeper walks to.
enum class ChefToPosName { none, BBQ, Bill, Sugar, Bun01, Tea, Pastry, Table01, Table02, Bun02 };

// Where a guest is seated.
enum class PlayerInRegion { None, Table01, Table02, CheckOut };

// A tea is put together from the cup, the leaves and the water, in that order.
enum class TeaPice { None, Tea, TeaCup, Water };

enum class GuestStatus {
    None,
    TakeOutFood,  // Waits for food at the counter.
    HallFood,     // Waits for food at a table.
    EatFood,
    CheckOut,  // Waits to pay.
    CheckOuting,
};

// clang-format off
enum class PlayerId {
    Manager,
    Guest01, Guest02, Guest03, Guest04, Guest05, Guest06, Guest07, Guest08, Guest09,
    VIP01, VIP02, VIP03, VIP04, VIP05, VIP06, VIP07,
};
// clang-format on

constexpr bool IsVip(PlayerId id) { return id >= PlayerId::VIP01; }

// Why an actor walks, which decides what it does on arrival.
enum class ToDestinationState {
    EnterManagerIdle,
    EnterManagerToFood,
    EnterManagerCheckOut,
    EnterManagerTakeOutFood,
    EnterManagerTable01,
    EnterManagerTable02,
    EnterManagerEndStory,
    EnterGuestWait,
    EnterGuestCheckOut,
    EnterGuestTakeOutFood,
    EnterGuestHallFood,
    EnterGuestStory,
    EnterGuestEatFood,
    StartLeave,
    EndLeave,  // Stands at the exit.
};

enum class SteamingOrBakingFoodStatus { NotFire, NotGoodFood, GoodFood, BurntFood };

enum class BubbleContentType { Wait, Food, CheckOut };

enum class GameFailType { None, NotBleedTo0, NotBurntBun, NotBurntBbq, NotDeleteTrayFood };

}  // namespace lk
