/*
 * Builds the settings panel from its blueprint and gives its buttons their texts, icons and
 * actions. The manager's Show instantiates the panel and hands it the configuration; the panel
 * stores that and passes each child of its container to Bind, which goes by the child's name. A
 * tap on a bound button first runs the steps common to them and then its own handler, which mostly
 * passes an address from the configuration to the native bridge. The sound state is not stored
 * here but read from the listener's volume.
 */
#include "modules/settings/game_setting_script.h"

#include <limits>

#include "engine/audio/audio_listener.h"
#include "engine/core/faults.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "foundation/helpers/extensions.h"
#include "platform/bridge/qv_native.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk {

LK_COMPONENT(GameSettingScript);

namespace {

using ContainerCoreMain::Extensions::OnUpClick;
using QORVEL::CommonUI::GTXInfo;

constexpr Color kLabelColor{0.176f, 0.176f, 0.176f};

// Compares with a tiny bound instead of with 0, as the volume is a float.
bool IsSilent() { return AudioListener::volume < std::numeric_limits<float>::epsilon(); }

}  // namespace

Ref<GameSettingScript> GameSettingManager::Show(GameSettingConfig config) {
    if (!config.RenderCanvas) config.RenderCanvas = Scenes::FindFirst<Canvas>();
    const Ref<Node> made = config.Blueprint() ? config.Blueprint()->Instantiate(config.RenderCanvas->node) : nullptr;
    const Ref<GameSettingScript> panel = made ? made->Get<GameSettingScript>() : nullptr;
    // Covers both a configuration without a blueprint and a blueprint whose root lacks the script.
    // In the second case the node already exists and is destroyed, so that no dead panel stays on
    // the canvas. The caller gets an empty reference and has to test for it.
    if (!panel) {
        Faults::Report("The settings panel has no blueprint, or one without its script");
        if (made) made->DestroyNow();
        return {};
    }
    panel->Show(std::move(config));
    return panel;
}

void GameSettingScript::Show(GameSettingConfig config, Ref<Node> tran) {
    // Stored before the loop, since Bind and the click handlers read _config and not the argument.
    _config = std::move(config);
    mOrigin = tran;
    for (const Ref<Node> child : container->Children()) Bind(child);
}

// The names of the container's children are the contract with the blueprint: a child whose name is
// unknown here gets the label's color and font but no action. A child named in the table needs a
// label beneath it, because its text is set through that.
void GameSettingScript::Bind(Ref<Node> child) {
    struct Binding {
        std::string_view name;
        const GTXInfo& (GameSettingConfig::*text)() const;
        void (GameSettingScript::*onClick)();
        bool closes = false;
    };
    // Of these, "show" alone closes the panel when tapped; the others leave it open.
    static constexpr Binding kButtons[] = {
        {"home", &GameSettingConfig::HomeBtnTxt, &GameSettingScript::OnClickHome},
        {"music", &GameSettingConfig::MusicBtnTxt, &GameSettingScript::OnClickMusic},
        {"follow", &GameSettingConfig::FollowBtnTxt, &GameSettingScript::OnClickFollow},
        {"contactus", &GameSettingConfig::ContactUsBtnTxt, &GameSettingScript::OnClickContact},
        {"rateus", &GameSettingConfig::RateUsBtnTxt, &GameSettingScript::OnClickRate},
        {"forparents", &GameSettingConfig::ForParentsBtnTxt, &GameSettingScript::OnClickForParents},
        {"userterms", &GameSettingConfig::UserTermsBtnTxt, &GameSettingScript::OnClickUserTerms},
        {"privacy", &GameSettingConfig::PrivacyBtnTxt, &GameSettingScript::OnClickPrivacy},
        {"show", &GameSettingConfig::ShowBtnTxt, &GameSettingScript::OnClickShow, true},
        {"logout", &GameSettingConfig::LogoutBtnTxt, &GameSettingScript::OnClickLogOutBtn},
    };

    const Ref<Label> label = child->ChildCount() > 0 ? child->GetInChildren<Label>() : nullptr;
    if (label) label->color = kLabelColor;
    if (label && _config.Font()) _config.Font()->ApplyTo(*label);

    if (child->name == "closeBtn") {
        closeBtn = child;
        OnUpClick(child, {this, &GameSettingScript::OnClickCloseBtn});
    } else if (child->name == "music") {
        // The blueprint must keep the icon as the third child of the music button, as it must keep
        // the follow button's picture as the first child below.
        _musicIcon = child->Child(2)->Get<Image>();
        SetMusicIcon();
    } else if (child->name == "follow" && _config.FollowBtnIcon()) {
        child->Child(0)->Get<Image>()->sprite = _config.FollowBtnIcon();
    }

    const Binding* binding = std::ranges::find(kButtons, child->name, &Binding::name);
    // The close button ends here too: it is not in the table and has its handler from above.
    if (binding == std::end(kButtons)) return;
    QORVEL::CommonUI::GTXInfoExtensions::Set(*label, (_config.*binding->text)());
    // The lambda copies the pointer `binding`, which stays valid after Bind returns because the
    // table is static.
    OnUpClick(child, {this, [=, this] {
                          DOBtnCommonThings(child, binding->closes);
                          (this->*binding->onClick)();
                      }});
}

void GameSettingScript::OnStart() {
    BasePanel::OnStart();
    Start(OpenAndBlock());
}

// The mask lies behind the panel, and keeps taps from the page for as long as it is open.
Routine GameSettingScript::OpenAndBlock() {
    // The mask is changed only after the opening has finished.
    co_await Open({});
    ChangeMask(true);
}

// Listeners hear the button's name before the sound plays and before the panel begins to close,
// and the button's own action comes after all of this.
void GameSettingScript::DOBtnCommonThings(Ref<Node> button, bool isClose) {
    onClickedBtn.Raise(button->name);
    Tweens::Kill(button);
    PlaySound("button");
    if (isClose) Close();
}

void GameSettingScript::SetMusicIcon() {
    const Asset<Sprite>& icon = IsSilent() ? _config.MusicOff() : _config.MusicOn();
    // Without a sprite for the state, the icon keeps the one it has.
    if (icon) _musicIcon->sprite = icon;
}

void GameSettingScript::OnClickMusic() {
    // Read before the volume changes, and the icon is set last, since SetMusicIcon reads the new
    // volume. Sound comes back at full volume: from 0.4, one tap gives 0 and the next gives 1.
    const bool mute = !IsSilent();
    AudioListener::volume = mute ? 0 : 1;
    KDSound2D::SetMute(mute);
    SetMusicIcon();
}

void GameSettingScript::OnClickFollow() { QVNative::Instance().OpenURL(_config.followUrl, false); }

void GameSettingScript::OnClickContact() { QVNative::Instance().SendEMail(_config.contactUrl); }

void GameSettingScript::OnClickRate() { QVNative::Instance().PromptForRating("", "", _config.rateUsUrl, false); }

void GameSettingScript::OnClickForParents() { QVNative::Instance().OpenURL(_config.forParentsUrl, true); }

void GameSettingScript::OnClickUserTerms() { QVNative::Instance().OpenURL(_config.userTermsUrl, true); }

void GameSettingScript::OnClickPrivacy() { QVNative::Instance().OpenURL(_config.privacyUrl, true); }

// Without a web site in the configuration the address passed is "".
void GameSettingScript::OnClickShow() { QVNative::Instance().ShowAwardDialog(_config.appId, _config.AwardUrl()); }

// Does not go through DOBtnCommonThings: it has a sound of its own, and onClickedBtn is not raised
// for it here.
void GameSettingScript::OnClickCloseBtn() {
    PlaySound("close");
    Close();
}

}  // namespace lk
