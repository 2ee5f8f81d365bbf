/*
 * Finds places for a whole group and brings its members there. The search yields a Placement, with
 * one place per member and the reason for the walk, or nothing when the group does not fit. Send
 * then acts on it: it moves the guest from its old place to the new one in the record and starts
 * the walk. A place counts as taken only once Send has entered a guest there.
 */
#include "game/restaurant/simulation/flow/placement.h"

#include "engine/core/log.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "platform/bridge/kd_application.h"

namespace lk::GuestManager {

namespace {

using enum ToDestinationState;

constexpr float kSecondsBetweenMembers = 0.5f;

std::optional<Placement> RoomIn(PosBase& area, size_t count, ToDestinationState reason) {
    std::optional<Places> places = area.IsEmpty(static_cast<int>(count));
    if (!places) return std::nullopt;
    return Placement{.area = &area, .places = std::move(*places), .reason = reason};
}

// A single guest walks to the table's CenterPos but is entered in the first seat; for two or more,
// center stays null and each walks to its own seat.
std::optional<Placement> RoomAtTable(size_t count) {
    const auto free = Record().IsTableEmpty(static_cast<int>(count));
    if (!free) return std::nullopt;
    return Placement{free->table, free->seats, EnterGuestHallFood, count == 1 ? free->table->CenterPos : nullptr};
}

}  // namespace

// The old place is given up first: the other way round, the removal could take the guest out of
// its new place too.
void Placement::Send(Ref<Player> guest, size_t index) const {
    guest->ResetBleed();
    Record().RemovePlayerFromPos(guest);
    area->AddPlayer2Pos(places.at(index), guest);
    guest->WalkTo(center ? center : places[index], reason);
}

void Placement::Send(const Players& party) const {
    for (size_t i = 0; i < party.size(); ++i) Send(party[i], i);
}

std::optional<Placement> RoomFor(GuestStatus status, size_t count) {
    switch (status) {
        case GuestStatus::HallFood: return RoomAtTable(count);
        case GuestStatus::TakeOutFood: return RoomIn(Record().checkOut, count, EnterGuestTakeOutFood);
        case GuestStatus::CheckOut: return RoomIn(Record().checkOut, count, EnterGuestCheckOut);
        default: return std::nullopt;
    }
}

std::optional<Placement> RoomToWait(size_t count) { return RoomIn(Record().wait, count, EnterGuestWait); }

// A guest who wants to pay also falls back to waiting, but without a line in the log.
std::optional<Placement> RoomOrWait(GuestStatus status, size_t count) {
    if (auto room = RoomFor(status, count)) return room;
    if (status == GuestStatus::HallFood) Log::Error("[堂食]当前桌子区域没有空位置,判断当前等待区域是否有空位子。");
    if (status == GuestStatus::TakeOutFood) Log::Error("[外带]当前结账区域没有空位置,判断当前等待区域是否有空位子。");
    return RoomToWait(count);
}

// The arguments are taken by value because the coroutine suspends between members, when references
// to the caller's objects might no longer hold.
Routine Admit(CGuest group, Placement placement, Ref<Node> entrance, std::function<Foods(Player&)> orderFor) {
    for (size_t i = 0; i < group.GuestIdList.size(); ++i) {
        const PlayerId id = group.GuestIdList[i];
        co_await Until(KDApplication::HasTimeInFrame);
        co_await Actors().CreateGuest(id, entrance);

        // A member that could not be made leaves its place unused; the others keep the places of
        // their own index.
        if (const Ref<Player> guest = Actors().GetPlayer(id)) {
            guest->OnClickPlayerCallback = &OnClickPlayerCallback;
            guest->GuestIndex = group.GuestIndex;
            guest->IsShowGuestBubble = IsShowGuestBubble(id);
            guest->IsPaPaPaMain = HasCompanion(id);
            guest->mGuestStatus = group.GuestStatus;
            // The order and status must be set before Send, since the walk's arrival acts on them.
            guest->AddFood2List(orderFor(*guest));
            placement.Send(guest, i);
        } else {
            Log::Error("[{}]创建Player失败：{}", placement.reason == EnterGuestHallFood ? "堂食" : "外带",
                       EnumName(id));
        }
        // Members bound for a table or the counter are spaced out, and the pause follows the last
        // one too. Those sent to wait follow without it.
        if (placement.reason != EnterGuestWait) co_await Seconds(kSecondsBetweenMembers);
    }
}

}  // namespace lk::GuestManager
