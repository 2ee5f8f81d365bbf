// What the settings panel looks like and where its buttons lead: a data asset, which the game completes.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/blueprint.h"
#include "engine/ui/canvas.h"
#include "foundation/widgets/font_asset.h"
#include "modules/panels/gtx_info.h"

namespace lk::QORVEL::CommonUI {

struct GameSettingConfig {
    Asset<lk::Blueprint> blueprint;
    // The scene's first when empty.
    Ref<Canvas> RenderCanvas;
    Action onClickHome, onLogout;

    // The maker's web site, without a slash at its end.
    std::string webSite;
    std::string appId;
    std::string privacyUrl, userTermsUrl, forParentsUrl, rateUsUrl, followUrl, contactUrl;

    Asset<FontAsset> font;
    Asset<Sprite> musicOn, musicOff;
    Asset<Sprite> wechatIcon, tiktokIcon, facebookIcon;

    GTXInfo homeBtnTxt{.i18NKey = "HOME_NAME"};
    GTXInfo musicBtnTxt{.i18NKey = "MUSIC_NAME"};
    GTXInfo followBtnTxt{.i18NKey = "FOLLOW_US"};
    GTXInfo contactUsBtnTxt{.i18NKey = "CONTACT_US"};
    GTXInfo rateUsBtnTxt{.i18NKey = "RATE_US"};
    GTXInfo forParentsBtnTxt{.i18NKey = "FOR_PARENTS"};
    GTXInfo userTermsBtnTxt{.i18NKey = "TERMS_USE"};
    GTXInfo privacyBtnTxt{.i18NKey = "PRIVACY_POLICE"};
    GTXInfo showBtnTxt{.i18NKey = "SHOW_NAME"};
    GTXInfo logoutBtnTxt{.i18NKey = "LOG_OUT"};

    // What the panel reads, so that a configuration made in code may answer differently from its fields.
    const Asset<lk::Blueprint>& Blueprint() const { return blueprint; }
    const Asset<FontAsset>& Font() const { return font; }
    const Asset<Sprite>& MusicOn() const { return musicOn; }
    const Asset<Sprite>& MusicOff() const { return musicOff; }
    const Asset<Sprite>& WechatIcon() const { return wechatIcon; }
    const Asset<Sprite>& TikTokIcon() const { return tiktokIcon; }
    const Asset<Sprite>& FacebookIcon() const { return facebookIcon; }
    // By language.
    Asset<Sprite> FollowBtnIcon() const;
    const GTXInfo& HomeBtnTxt() const { return homeBtnTxt; }
    const GTXInfo& MusicBtnTxt() const { return musicBtnTxt; }
    const GTXInfo& FollowBtnTxt() const { return followBtnTxt; }
    const GTXInfo& ContactUsBtnTxt() const { return contactUsBtnTxt; }
    const GTXInfo& RateUsBtnTxt() const { return rateUsBtnTxt; }
    const GTXInfo& ForParentsBtnTxt() const { return forParentsBtnTxt; }
    const GTXInfo& UserTermsBtnTxt() const { return userTermsBtnTxt; }
    const GTXInfo& PrivacyBtnTxt() const { return privacyBtnTxt; }
    const GTXInfo& ShowBtnTxt() const { return showBtnTxt; }
    const GTXInfo& LogoutBtnTxt() const { return logoutBtnTxt; }
    // The address of a page of the web site; "" without a site.
    std::string PageUrl(std::string_view path) const;
    std::string AwardUrl() const { return PageUrl("award/award_show.action"); }

    void Describe(Fields& f);
};

}  // namespace lk::QORVEL::CommonUI
