// The one list of the config tables, for the launch's preload and for the baker.
#pragma once

#include "game/frame/config/app_tables.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/config/upgrade_tables.h"

namespace lk {

template <class... Tables>
struct TableList {
    template <class... More>
    using With = TableList<Tables..., More...>;

    // Calls `visit.operator()<Table>()` for each, in order.
    static void ForEach(auto&& visit) { (visit.template operator()<Tables>(), ...); }
};

using PreloadedTables =
    TableList<CardConfigByte, CardHighConfigByte, CardOrdinaryConfigByte, CommonTemplateByte, DressConfigByte,
              GuestConfigByte, HairConfigByte, ModelConfigByte, NewGuideConfigByte, ScrollCategoryConfigByte,
              ScrollItemsConfigByte, SoundTemplateByte, StringsTemplateByte, TaskConfigByte, UpgradeCategoryConfigByte,
              UpgradelItemsConfigByte, ModelPartShowConfigByte>;

using AllTables = PreloadedTables::With<NewhandConfigByte>;

}  // namespace lk
