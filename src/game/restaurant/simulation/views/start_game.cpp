/*
 * Writes the level's guest count into the label's own text, where the first call uses up the
 * placeholder.
 */
#include "game/restaurant/simulation/views/start_game.h"

#include "engine/core/strings.h"
#include "engine/ui/label.h"
#include "game/frame/config/level_tables.h"

namespace lk {

void StartGame::Describe(Fields& f) { f("star_num", star_num); }

void StartGame::RefreshTxt(int level) {
    star_num->SetText(Strings::Replace(star_num->Text(), "{num}", std::to_string(GuestConfigByte::At(level).num)));
}

LK_COMPONENT(StartGame);

}  // namespace lk
