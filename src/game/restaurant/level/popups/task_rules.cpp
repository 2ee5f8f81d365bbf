/*
 * Switches four pictures on or off, once at creation, by the row of the level that LevelLock names
 * at that moment.
 */
#include "game/restaurant/level/popups/task_rules.h"

#include "engine/scene/fields.h"
#include "game/frame/config/level_tables.h"
#include "game/progression/main_data.h"

namespace lk {

LK_COMPONENT(TaskRules);

void TaskRules::Describe(Fields& f) {
    f("noHungryGuest", noHungryGuest);
    f("noBurntBun", noBurntBun);
    f("noBurntBBQ", noBurntBBQ);
    f("noWaste", noWaste);
}

void TaskRules::OnCreate() {
    // Without a row the pointer is null; each test below checks it first, so all four pictures are
    // hidden.
    const GuestConfig* row = GuestConfigByte::Tem(MainData::instance().LevelLock);
    noHungryGuest->SetActive(row && row->NotBleedTo0 > 0);
    noBurntBun->SetActive(row && row->NotBurntBun > 0);
    noBurntBBQ->SetActive(row && row->NotBurntBBQ > 0);
    noWaste->SetActive(row && row->NotDeleteTrayFood > 0);
}

}  // namespace lk
