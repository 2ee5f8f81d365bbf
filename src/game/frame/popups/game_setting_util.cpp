#include "game/frame/popups/game_setting_util.h"

#include <fmt/core.h>

#include "engine/core/faults.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/os/os.h"
#include "foundation/input/event_trigger_listener.h"
#include "game/frame/config/app_tables.h"
#include "game/frame/layout/popup_fit.h"
#include "game/frame/popups/module_popups.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/device.h"
#include "game/frame/util/scene_objects.h"
#include "modules/settings/game_setting_script.h"
#include "platform/bridge/qv_native.h"

namespace lk::GameSettingUtil {

namespace {

constexpr std::string_view kConfigPath = "GameSetting/Configs/GameSettingConfig";

// From the module's canvas, 768 wide, to the game's.
constexpr float kModuleScale = 1.40625f;

const OrderedMap<std::string_view, std::vector<std::string_view>> kHiddenByChannel{
    {"TOUTIAO", {"rateus"}},
    {"HUAWEI_GAME", {"contactus", "follow", "rateus"}},
    {"HUAWEI", {"contactus", "follow", "rateus"}},
    {"TAPTAP", {"rateus"}},
    {"XYX233", {"rateus"}},
    {"OPPO", {"rateus", "follow"}},
    {"VIVO", {"rateus", "follow"}},
};

Ref<GameSettingScript> _script;

std::string PageEnding() { return GameUtil::IsChinese() ? "_zh.html" : ".html"; }

// A channel's link without a scheme is a page that the package ships.
std::string LinkOf(const std::string& link) {
    if (link.empty() || Strings::Contains(link, ":")) return link;
    return Os::FileUrl(Engine::Get().Options().packageFolder + "/" + link);
}

void FillLinks(GameSettingConfig& config) {
    QVNative& native = QVNative::Instance();
    if (const CommonTemplate* channel = CommonTemplateByte::Tem(native.GetChannelName())) {
        config.rateUsUrl = channel->RATE_URL;
        config.followUrl = channel->URL_LIKE_US;
        if (!channel->EMAIL_FEEDBACK.empty()) config.contactUrl = channel->EMAIL_FEEDBACK + native.GetThisAppVerName();
        config.appId = channel->THIS_APP_ID;
    }
    const std::string ending = PageEnding();
    config.privacyUrl = PrivacyUrl();
    config.userTermsUrl = config.PageUrl("terms_of_use" + ending);
    config.forParentsUrl = config.PageUrl("for_parents_android" + ending);
}

void CloseAsIfTapped() { QORVEL::MODULE::EventTriggerListener::Get(_script->closeBtn)->OnPointerUp({}); }

// Those that would lead nowhere, and those that the channel does not allow.
void HideButtons(const GameSettingConfig& config) {
    const std::pair<std::string_view, bool> leadsSomewhere[] = {
        {"home", static_cast<bool>(config.onClickHome)}, {"follow", !config.followUrl.empty()},
        {"contactus", !config.contactUrl.empty()},       {"rateus", !config.rateUsUrl.empty()},
        {"forparents", !config.forParentsUrl.empty()},   {"userterms", !config.userTermsUrl.empty()},
        {"privacy", !config.privacyUrl.empty()},         {"show", !config.AwardUrl().empty()},
        {"logout", static_cast<bool>(config.onLogout)},
    };
    for (const auto& [button, leads] : leadsSomewhere) {
        if (!leads) GameUtil::Hide(button, _script->node);
    }
    for (const std::string_view button : kHiddenByChannel.ValueOr(QVNative::Instance().GetChannelName())) {
        GameUtil::Hide(button, _script->node);
    }
}

}  // namespace

std::string PrivacyUrl() {
    const CommonTemplate* channel = CommonTemplateByte::Tem(QVNative::Instance().GetChannelName());
    if (channel && !channel->URL_PRIVACY.empty()) return LinkOf(channel->URL_PRIVACY);
    const Asset<GameSettingConfig> config = Resources::Load<GameSettingConfig>(kConfigPath);
    return config ? config->PageUrl("privacy_policy" + PageEnding()) : "";
}

void Show() {
    if (_script) return;
    const Asset<GameSettingConfig> stored = Resources::Load<GameSettingConfig>(kConfigPath);
    if (!stored) return Faults::Report(fmt::format("There is no {}", kConfigPath));
    GameSettingConfig config = *stored;
    FillLinks(config);
    config.RenderCanvas = GameUtil::FindSceneNode(SceneRoots::kSystemPopupUI)->Get<Canvas>();
    if (!GameUtil::IsChannel("OPPO")) config.onClickHome = &CloseAsIfTapped;

    GameUtil::OnQVPopupOpen();
    _script = GameSettingManager::Show(config);
    if (!_script) return GameUtil::OnQVPopupClose();
    // The window pops in from nothing, so the whole panel grows about it.
    _script->node->SetLocalScale(kModuleScale * PopupFit::ScaleOf(*_script->container));
    _script->OnClosed.Add([] {
        GameUtil::OnQVPopupClose();
        Common::PlaySoundEffect("Common:close");
        Common::PlaySoundEffect("Common:button");
    });
    _script->onClickedBtn.Add([] { Common::PlaySoundEffect("Common:button"); });
    HideButtons(config);
}

}  // namespace lk::GameSettingUtil
