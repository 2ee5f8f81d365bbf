/*
 * Keeps the pause flag in the shared record and passes every change on to FKUtils; the queries
 * read the record afresh at each call.
 */
#include "game/restaurant/simulation/flow/guest_manager.h"

#include "game/frame/analytics/fk_utils.h"
#include "game/frame/page/p_base.h"
#include "game/restaurant/simulation/flow/placement.h"

namespace lk::GuestManager {

namespace {

void SetPaused(bool paused) {
    Record().IsPause = paused;
    FKUtils::Instance()->OnPause(paused);
}

}  // namespace

bool IsStory() { return Record().IsStory; }

bool IsPause() { return Record().IsPause; }

// PBase::IsKipP001NewGuide wins over the record: while it is set, the answer is false.
bool IsNewGuide() { return Record().IsNewGuide && !PBase::IsKipP001NewGuide; }

void PauseGame() { SetPaused(true); }

void ResumeGame() { SetPaused(false); }

}  // namespace lk::GuestManager
