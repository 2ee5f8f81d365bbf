// Letting groups in, and moving those who wait.

#include "engine/core/log.h"
#include "game/frame/config/level_tables.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/flow/placement.h"

namespace lk::GuestManager {

namespace {

// The level's first common guest to go straight to the counter may be its special guest.
std::optional<FoodTypeName> DecideSpecialFood(const Player& guest) {
    ChefDataManager& record = Record();
    // The order of the tests matters: exchange sets the flag only when it is reached, so a VIP or
    // a missing row does not use up the chance. With a VIP first and two common guests after it,
    // the VIP leaves the flag false, the first common guest finds false and sets it, and the
    // second finds true and gets nothing. The chance is also spent when the row's food turns out
    // to be None.
    if (guest.IsVip() || !record.Row() || std::exchange(record.isEnterSpecialGuest, true)) return std::nullopt;
    const FoodTypeName food = OrderBook::GetSpecailFood(*record.Row());
    return food == FoodTypeName::None ? std::nullopt : std::optional(food);
}

// Picks the order by destination: a companion shares its leader's, a story guest has a configured
// one, a guest for the counter may get the special food, and the others draw at random.
Foods TakeOrder(Player& guest, ToDestinationState destination) {
    ChefDataManager& record = Record();
    // A party that has to wait draws an order for each member, although only the leader's is ever served.
    const bool sharesOrder = !guest.IsShowGuestBubble && destination != ToDestinationState::EnterGuestWait;
    // Copies the leader's list, so the leader must have its order before its companions are asked.
    if (sharesOrder) return Actors().GetParty(&guest).front()->_mFoodList;

    if (destination == ToDestinationState::EnterGuestStory) {
        const Foods order = record.GetStoryGuestFoodList(*record.Row(), guest.GuestIndex);
        if (order.empty()) Log::Error("[外带]获取配置表中剧情食物失败。");
        return order;
    }
    if (destination == ToDestinationState::EnterGuestTakeOutFood) {
        if (const auto special = DecideSpecialFood(guest)) {
            guest.IsSpecialFood = true;
            record.CalFoodFK({*special});
            return {*special};
        }
    }
    // A guest with a companion draws by the shared two-food index instead of its own.
    return record.GetRandomGuestFoodList(HasCompanion(guest._PlayerId()) ? OrderBook::kTwoFoodIndex : guest.GuestIndex);
}

std::optional<Placement> RoomForNewcomers(const CGuest& group) {
    const size_t count = group.GuestIdList.size();
    // Story groups are recognised first, so they never compete for ordinary places. The group must
    // have at least one id, because its front is read.
    if (auto spots = Record().IsStoryGuest(group.GuestIdList.front(), static_cast<int>(count))) {
        return Placement{.area = &Record().story, .places = *spots, .reason = ToDestinationState::EnterGuestStory};
    }
    const std::optional<Placement> room = RoomOrWait(group.GuestStatus, count);
    if (!room) Log::Error("[外带]当前等待区域没有空位置，暂时不进入新的外带客人。");
    return room;
}

}  // namespace

// Makes one attempt to let in the group whose turn it is. The group stays queued until Admit has
// finished, so one that finds no room is simply tried again by a later call.
Routine EnterRandomGuest(Ref<Node> entrance) {
    Record().AddNewGuest(Actors().GetAllPlayerIds());
    const std::optional<CGuest> group = Record().TryGetGuest();
    const std::optional<Placement> room = group ? RoomForNewcomers(*group) : std::nullopt;
    if (room) {
        const ToDestinationState destination = room->reason;
        // Set before Admit, so it already holds during the frames in which the party is being
        // made.
        if (destination == ToDestinationState::EnterGuestStory) Record().IsStory = true;
        co_await Admit(*group, *room, entrance, [destination](Player& guest) { return TakeOrder(guest, destination); });
        // The card is judged while the group is still queued, so it greys only at the next attempt; the story party
        // leaves it as it was.
        const auto refreshMustVip = [] {
            ChefUI::Instance->SetMustVipBtnEnable(Record().GetNeedEnterGuestCount() > 0);
        };
        if (destination == ToDestinationState::EnterGuestTakeOutFood) refreshMustVip();
        ChefUI::Instance->RefreshGuestNumSub1(true);
        if (destination == ToDestinationState::EnterGuestHallFood || destination == ToDestinationState::EnterGuestWait)
            refreshMustVip();
        Record().RemoveGuest(*group);
        // A group that found a place ends the attempt here. One sent to wait goes on to the check
        // below, as does an attempt that let nobody in.
        if (destination != ToDestinationState::EnterGuestWait) co_return;
    }
    if (Record().GetNeedEnterGuestCount() == 0) ChefUI::Instance->SetMustVipBtnEnable(false);
    co_await NextFrame();
}

Routine CheckWaitRegion() {
    if (Record().IsStoryPartyStranded) CheckStoryRegion();

    // The order is a priority: those who want to pay get free places first, then takeout, then the
    // hall.
    for (const GuestStatus status : {GuestStatus::CheckOut, GuestStatus::TakeOutFood, GuestStatus::HallFood}) {
        for (const Ref<Player> guest : Record().GetWaitPlayerList(status)) {
            // Parties are moved through their leader, so a companion on the list does not move the
            // party a second time.
            if (!IsActiveLeader(guest)) continue;
            // Whoever has eaten pays alone, while its companion stays at the table.
            const Players party = status == GuestStatus::CheckOut ? Players{guest} : Actors().GetParty(guest);
            // Without room the party stays where it waits, and the next call tries again.
            if (const auto room = RoomFor(status, party.size())) room->Send(party);
        }
    }
    co_await NextFrame();
}

Routine ReplaceMustVip() {
    ChefDataManager& record = Record();
    // The flag is up only around the call to ReplaceMustVip, with no suspension in between.
    if (!record.IsMustVip && record.nMustVipCount > 0) {
        record.IsMustVip = true;
        const int replaced = record.ReplaceMustVip(record.nMustVipCount, Actors().GetAllPlayerIds());
        // Requests that could not be met stay for the next call: with 2 wanted and 1 replaced, 1
        // remains.
        record.nMustVipCount -= replaced;
        if (replaced > 0 || record.GetNeedEnterGuestCount() == 0) ChefUI::Instance->SetMustVipBtnEnable(false);
        record.IsMustVip = false;
    }
    co_await NextFrame();
}

}  // namespace lk::GuestManager
