// The tables of the levels and of their guide. A list inside a text is separated by "#".
#pragma once

#include "game/frame/config/config_table.h"

namespace lk {

// A level, by its number.
struct GuestConfig : ConfigRow {
    int num = 0;         // Guest entries; a VIP party counts as one.
    int type = 0;        // 1 when the level has the VIP party of the first `vip_id`.
    std::string vip_id;  // List of PlayerId names; the first is the VIP or story guest.
    int take_out_num = 0;
    std::string plot_food;   // List of FoodTypeName names: the story party's order.
    std::string vip_dialog;  // List of the story's lines.
    int NotBleedTo0 = 0, NotBurntBBQ = 0, NotBurntBun = 0, NotDeleteTrayFood = 0;  // Failure limits; 0 for none.
    std::string TaskTip;
    int TaskRewardCion = 0, TaskRewardPearl = 0;
    int GuestTime = 0;              // Seconds between two guest groups.
    int MaxBleed = 0;               // Seconds of full patience.
    std::string StarLevel;          // List of the guests to serve for one, two and three stars.
    std::string SpecialFood;        // List of upgrade item names.
    std::string Male;               // List with a voice for each line: "0" is the high one.
    int EndGameAddCoin = 0;         // What a video adds to the bill.
    int UnlockDecoration = 0;       // The level to which the decorations rise on the first play.
    std::string UnlockDress;        // Item key of the level's gift.
    int UnlockDecorationLevel = 0;  // Wall level shown as the level's gift.

    bool IsStoryLevel() const { return !vip_dialog.empty() && !vip_id.empty(); }
    bool IsTaskLevel() const { return NotBleedTo0 > 0 || NotBurntBBQ > 0 || NotBurntBun > 0 || NotDeleteTrayFood > 0; }

    void Describe(auto& f) {
        f("key", key);
        f("num", num);
        f("type", type);
        f("vip_id", vip_id);
        f("take_out_num", take_out_num);
        f("plot_food", plot_food);
        f.Words("vip_dialog", vip_dialog);
        f("NotBleedTo0", NotBleedTo0);
        f("NotBurntBBQ", NotBurntBBQ);
        f("NotBurntBun", NotBurntBun);
        f("NotDeleteTrayFood", NotDeleteTrayFood);
        f.Words("TaskTip", TaskTip);
        f("TaskRewardCion", TaskRewardCion);
        f("TaskRewardPearl", TaskRewardPearl);
        f("GuestTime", GuestTime);
        f("MaxBleed", MaxBleed);
        f("StarLevel", StarLevel);
        f("SpecialFood", SpecialFood);
        f("Male", Male);
        f("EndGameAddCoin", EndGameAddCoin);
        f("UnlockDecoration", UnlockDecoration);
        f("UnlockDress", UnlockDress);
        f("UnlockDecorationLevel", UnlockDecorationLevel);
    }
};
using GuestConfigByte = ConfigTable<GuestConfig, TableLanguages::EnglishChinese>;

// A hint of the tutorial, by its number.
struct NewGuideConfig : ConfigRow {
    std::string Guide_dialog;
    int txt_type = 0;  // Which of the five text boxes shows it, from 1.

    void Describe(auto& f) {
        f("key", key);
        f.Words("Guide_dialog", Guide_dialog);
        f("txt_type", txt_type);
    }
};
using NewGuideConfigByte = ConfigTable<NewGuideConfig, TableLanguages::EnglishChinese>;

}  // namespace lk
