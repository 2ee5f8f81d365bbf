/*
 * Answers what the settings panel asks of its configuration where a plain field is not enough,
 * namely the follow icon by language and the addresses on the web site, and names the fields that
 * the data asset holds.
 */
#include "modules/settings/game_setting_config.h"

#include "foundation/i18n.h"

namespace lk::QORVEL::CommonUI {

LK_DATA_ASSET(GameSettingConfig);

Asset<Sprite> GameSettingConfig::FollowBtnIcon() const { return I18N::isChinese() ? TikTokIcon() : FacebookIcon(); }

std::string GameSettingConfig::PageUrl(std::string_view path) const {
    // The slash is added here, so `path` comes without one in front.
    return webSite.empty() ? "" : webSite + "/" + std::string(path);
}

// RenderCanvas, onClickHome and onLogout are not listed: they are set in code.
void GameSettingConfig::Describe(Fields& f) {
    f("blueprint", blueprint);
    f("webSite", webSite);
    f("appId", appId);
    f("privacyUrl", privacyUrl);
    f("userTermsUrl", userTermsUrl);
    f("forParentsUrl", forParentsUrl);
    f("rateUsUrl", rateUsUrl);
    f("followUrl", followUrl);
    f("contactUrl", contactUrl);
    f("font", font);
    f("musicOn", musicOn);
    f("musicOff", musicOff);
    f("wechatIcon", wechatIcon);
    f("tiktokIcon", tiktokIcon);
    f("facebookIcon", facebookIcon);
    f("homeBtnTxt", homeBtnTxt);
    f("musicBtnTxt", musicBtnTxt);
    f("followBtnTxt", followBtnTxt);
    f("contactUsBtnTxt", contactUsBtnTxt);
    f("rateUsBtnTxt", rateUsBtnTxt);
    f("forParentsBtnTxt", forParentsBtnTxt);
    f("userTermsBtnTxt", userTermsBtnTxt);
    f("privacyBtnTxt", privacyBtnTxt);
    f("showBtnTxt", showBtnTxt);
    f("logoutBtnTxt", logoutBtnTxt);
}

}  // namespace lk::QORVEL::CommonUI
