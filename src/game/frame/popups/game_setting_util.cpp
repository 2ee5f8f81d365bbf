#include "game/frame/popups/game_setting_util.h"

#include <filesystem>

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
#include "game/frame/util/tween_effects.h"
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

#ifdef __ANDROID__
constexpr std::string_view kParentsPlatform = "android";
#else
constexpr std::string_view kParentsPlatform = "ios";
#endif

std::string PageEnding() { return GameUtil::IsChinese() ? "_zh.html" : ".html"; }

// A site without a scheme is a folder of the package.
bool IsPackageSite(const GameSettingConfig& config) {
    return !config.webSite.empty() && !Strings::Contains(config.webSite, ":");
}

// A page of the package that is not there leads nowhere, and gets no link.
std::string PageLink(const GameSettingConfig& config, const std::string& page) {
    if (!IsPackageSite(config)) return config.PageUrl(page);
    const std::string file = fmt::format("{}/{}/{}", Engine::Get().Options().packageFolder, config.webSite, page);
    return std::filesystem::is_regular_file(file) ? Os::FileUrl(file) : "";
}

void FillLinks(GameSettingConfig& config) {
    QVNative& native = QVNative::Instance();
    if (const CommonTemplate* channel = CommonTemplateByte::Tem(native.GetChannelName())) {
        config.rateUsUrl = channel->RATE_URL;
        config.followUrl = channel->URL_LIKE_US;
        // Without an address the link would be the bare version text, which opens nothing; the configuration's own
        // link stays, and the button is hidden when that is empty too.
        if (!channel->EMAIL_FEEDBACK.empty()) config.contactUrl = channel->EMAIL_FEEDBACK + native.GetThisAppVerName();
        config.appId = channel->THIS_APP_ID;
    }
    const std::string ending = PageEnding();
    config.privacyUrl = PageLink(config, "privacy_policy" + ending);
    config.userTermsUrl = PageLink(config, "terms_of_use" + ending);
    config.forParentsUrl = PageLink(config, fmt::format("for_parents_{}{}", kParentsPlatform, ending));
}

// The module lays its buttons out a frame after it opens, and all of them stand taller than a tablet's screen at the
// module's scale: the panel then shrinks until it has the room that the game's popups keep from the edges.
void ShrinkToScreen() {
    if (!_script) return;
    Node& window = *_script->container;
    const Ref<Node> screen = GameUtil::FindSceneNode(SceneRoots::kSystemPopupUI);
    if (!screen || !window.Parent()) return;
    const Vec3 standing = window.LocalScale();
    window.SetLocalScale(1);
    const Rect extent = PopupFit::ExtentOf(window);
    window.SetLocalScale(standing);
    const Vec3 low = window.Parent()->ToWorld(Vec3(extent.Min(), 0)),
               high = window.Parent()->ToWorld(Vec3(extent.Max(), 0));
    const Vec3 roomLow = screen->ToWorld(Vec3(screen->LocalRect().Min(), 0));
    const Vec3 roomHigh = screen->ToWorld(Vec3(screen->LocalRect().Max(), 0));
    const float unit = (roomHigh.y - roomLow.y) / screen->LocalRect().height;
    const float roomHeight = roomHigh.y - roomLow.y - (PopupFit::kTopClearance + PopupFit::kEdgeClearance) * unit;
    const float roomWidth = roomHigh.x - roomLow.x - 2 * PopupFit::kEdgeClearance * unit;
    const float shrink = std::min({1.0f, roomHeight / (high.y - low.y), roomWidth / (high.x - low.x)});
    _script->node->SetLocalScale(_script->node->LocalScale() * shrink);
}

void CloseAsIfTapped() { QORVEL::MODULE::EventTriggerListener::Get(_script->closeBtn)->OnPointerUp({}); }

// Those that would lead nowhere, as the channel's row or the package's site gives no link for them, and those that the
// channel does not allow.
void HideButtons(const GameSettingConfig& config) {
    const std::pair<std::string_view, const std::string&> links[] = {
        {"follow", config.followUrl},         {"contactus", config.contactUrl},   {"rateus", config.rateUsUrl},
        {"forparents", config.forParentsUrl}, {"userterms", config.userTermsUrl}, {"privacy", config.privacyUrl},
    };
    for (const auto& [button, link] : links) {
        if (link.empty()) GameUtil::Hide(button, _script->node);
    }
    for (const std::string_view button : kHiddenByChannel.ValueOr(QVNative::Instance().GetChannelName())) {
        GameUtil::Hide(button, _script->node);
    }
}

}  // namespace

void Show() {
    if (_script) return;
    const Asset<GameSettingConfig> stored = Resources::Load<GameSettingConfig>(kConfigPath);
    if (!stored) return Faults::Note(fmt::format("There is no {}", kConfigPath));
    GameSettingConfig config = *stored;
    FillLinks(config);
    config.RenderCanvas = GameUtil::FindSceneNode(SceneRoots::kSystemPopupUI)->Get<Canvas>();
    if (!GameUtil::IsChannel("OPPO")) config.onClickHome = &CloseAsIfTapped;

    GameUtil::OnQVPopupOpen();
    _script = GameSettingManager::Show(config);
    if (!_script) return GameUtil::OnQVPopupClose();
    // The window pops in from nothing, so the whole panel grows about it.
    _script->node->SetLocalScale(kModuleScale * PopupFit::ScaleOf(*_script->container));
    GameUtil::DelayCall(0, {_script, &ShrinkToScreen}, "");
    _script->OnClosed.Add([] {
        GameUtil::OnQVPopupClose();
        Common::PlaySoundEffect("Common:close");
        Common::PlaySoundEffect("Common:button");
    });
    _script->onClickedBtn.Add([] { Common::PlaySoundEffect("Common:button"); });
    HideButtons(config);
}

}  // namespace lk::GameSettingUtil
