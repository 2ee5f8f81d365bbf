// The tables of sounds, notice texts and distribution channels.
#pragma once

#include "game/frame/config/config_table.h"

namespace lk {

// A sound, by its group and id: "Common:popup".
struct SoundTemplate : ConfigRow {
    std::string Category;  // "VO" for a voice.
    std::string remark;
    std::string Name;      // Clip names, separated by ":".
    std::string PlayMode;  // "NoRepetitionRandom", "NormalRandom", or else in order.
    float Duration = 0, Delay = 0;
    bool IsLoop = false;
    std::string MutexSoundID;         // Keys, separated by ",", that block it while they play.
    std::string MutexAndStopSoundID;  // Keys, separated by ",", that it stops.
    float Volume = 0;

    void Describe(auto& f) {
        f("key", key);
        f("Category", Category);
        f("remark", remark);
        f("Name", Name);
        f("PlayMode", PlayMode);
        f("Duration", Duration);
        f("Delay", Delay);
        f("IsLoop", IsLoop);
        f("MutexSoundID", MutexSoundID);
        f("MutexAndStopSoundID", MutexAndStopSoundID);
        f("Volume", Volume);
    }
};
using SoundTemplateByte = ConfigTable<SoundTemplate, TableLanguages::English>;

// The text of a reminder notice.
struct StringsTemplate : ConfigRow {
    std::string remark, text;

    void Describe(auto& f) {
        f("key", key);
        f("remark", remark);
        f.Words("text", text);
    }
};
using StringsTemplateByte = ConfigTable<StringsTemplate, TableLanguages::EnglishChinese>;

// A distribution channel, by the name that the bridge reports.
struct CommonTemplate : ConfigRow {
    std::string URL_LIKE_US, URL_FOR_PARENTS, FACEBOOK_APPID, SAVETO_ALBUM_FOLDER;
    std::string PACKAGE_NAME, DESCRIPTION_NAME, THIS_APP_ID, THIS_APP_STORE_URL, THIS_APP_STORE_URL_LONG;
    std::string EMAIL_FEEDBACK, EMAIL_SHARE, RATE_TITLE, RATE_MESSAGE, RATE_URL;
    bool RATE_NEW_VERSION_RATE_AGAIN = false;
    std::string URL_MOREGAME_DEF;

    void Describe(auto& f) {
        f("key", key);
        f("URL_LIKE_US", URL_LIKE_US);
        f("URL_FOR_PARENTS", URL_FOR_PARENTS);
        f("FACEBOOK_APPID", FACEBOOK_APPID);
        f("SAVETO_ALBUM_FOLDER", SAVETO_ALBUM_FOLDER);
        f("PACKAGE_NAME", PACKAGE_NAME);
        f("DESCRIPTION_NAME", DESCRIPTION_NAME);
        f("THIS_APP_ID", THIS_APP_ID);
        f("THIS_APP_STORE_URL", THIS_APP_STORE_URL);
        f("THIS_APP_STORE_URL_LONG", THIS_APP_STORE_URL_LONG);
        f("EMAIL_FEEDBACK", EMAIL_FEEDBACK);
        f("EMAIL_SHARE", EMAIL_SHARE);
        f("RATE_TITLE", RATE_TITLE);
        f("RATE_MESSAGE", RATE_MESSAGE);
        f("RATE_URL", RATE_URL);
        f("RATE_NEW_VERSION_RATE_AGAIN", RATE_NEW_VERSION_RATE_AGAIN);
        f("URL_MOREGAME_DEF", URL_MOREGAME_DEF);
    }
};
using CommonTemplateByte = ConfigTable<CommonTemplate, TableLanguages::EnglishChinese>;

}  // namespace lk
