/*
 * Runs the buttons that lead to the more-games offers, and finds those that are wholly on the
 * screen. The promoted icon takes a random model from PromoteManager at its start and then by
 * frame count, and puts the model's picture, corners and mark on a WebImage. Pointer events set
 * its drag and click flags; a release that passes both goes on to the native dialog, through the
 * parental gate when the settings ask for it. The two-language buttons ask PromoteManager which
 * art to show.
 */
#include "modules/promote/widgets/more_game_buttons.h"

#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "foundation/helpers/extensions.h"
#include "foundation/i18n.h"
#include "modules/panels/panel_tools.h"
#include "modules/parentgate/parent_control_script.h"
#include "modules/promote/client/promote_requests.h"
#include "modules/promote/promote_manager.h"
#include "platform/bridge/qv_native.h"

namespace lk::QVPromote {

LK_COMPONENT(MoreGameBigButton);
LK_COMPONENT(MoreGameButtonScript);
LK_COMPONENT(EmbededMoreGameScript);

namespace {

constexpr int kFramesPerClick = 60, kFramesPerIcon = 600;
constexpr float kMarkRadius = 15;

template <class T>
std::vector<Ref<T>> FullyVisible(Ref<Camera> camera) {
    std::vector<Ref<T>> found = Scenes::FindAll<T>();
    // With no main camera either, the result is empty, because the test below then drops
    // everything found.
    if (!camera) camera = Camera::Main();
    std::erase_if(found, [&](Ref<T> each) {
        return !camera || !ContainerCoreMain::Extensions::IsFullyVisibleFrom(each->node, *camera);
    });
    return found;
}

}  // namespace

void BilingualButton::Describe(Fields& f) {
    f("zh", zh);
    f("en", en);
}

void BilingualButton::ShowLanguage() const {
    zh->SetActive(PromoteManager::isChinese());
    en->SetActive(!PromoteManager::isChinese());
}

bool MoreGameBigButton::isChinese() { return PromoteManager::isChinese(); }

void MoreGameBigButton::OnCreate() { QVNative::Instance().InvokeMoreGameEvent(true); }

void MoreGameBigButton::OnDestroy() { QVNative::Instance().InvokeMoreGameEvent(false); }

void MoreGameButtonScript::Describe(Fields& f) {
    BilingualButton::Describe(f);
    f("DefaultURL", DefaultURL);
}

void MoreGameButtonScript::OnCreate() {
    // The lambda reads OnClick at the moment of the tap, so the page may set or replace it after
    // the button is created.
    for (const Ref<Node> art : node->Children()) PanelTools::SetClick(art, {this, [this] { OnClick(); }});
}

Ref<MoreGameButtonScript> MoreGameButtonScript::Show(Action) {
    ShowLanguage();
    node->SetActive(true);
    return this;
}

Ref<MoreGameButtonScript> MoreGameButtonScript::Hide() {
    node->SetActive(false);
    return this;
}

std::vector<Ref<EmbededMoreGameScript>> EmbededMoreGameScript::GetAllVisibleScripts(Ref<Camera> camera) {
    auto visible = FullyVisible<EmbededMoreGameScript>(camera);
    std::erase_if(visible, [](Ref<EmbededMoreGameScript> each) { return each->isEmbedded; });
    return visible;
}

std::vector<Ref<MoreGameBigButton>> EmbededMoreGameScript::GetAllVisibleBigMoreGame(Ref<Camera> camera) {
    return FullyVisible<MoreGameBigButton>(camera);
}

void EmbededMoreGameScript::Describe(Fields& f) {
    f("isEmbedded", isEmbedded);
    f("MoreGameType", mType);
    f("IsShowAdCornerMark", IsShowAdCornerMark);
    f("CornerSizeScale", CornerSizeScale);
}

void EmbededMoreGameScript::OnStart() {
    // A plain image goes at once, before the WebImage is added to the same node; an image that
    // already is a WebImage is kept.
    if (const auto plain = node->Get<Image>(); plain && !plain.As<WebImage>()) plain->DestroyNow();
    _rawImage = node->GetOrAdd<WebImage>();
    if (!_rawImage->cacheImageAction)
        _rawImage->cacheImageAction = {&PromoteManager::Instance()->images, &ImageCache::OnTextureFetched};
    SetGameIcon();
    QVNative::Instance().ReportMoreGameShow(EnumName(mType));

    const auto relay = QORVEL::MODULE::EventTriggerListener::Get(node);
    relay->OnUp.Add(this, [this](Ref<Node>, const PointerEvent& pointer) { OnRelease(pointer.canceled); });
    relay->OnBeginDragging.Add(this, [this] { isDragged = true; });
    if (IsShowAdCornerMark) SetCornerMark("ad", kMarkRadius);
}

void EmbededMoreGameScript::OnUpdate() {
    // The frame count is global, so the wait after a tap varies: a tap on frame 130 and one on
    // frame 179 both end at frame 180. Icons change together for the same reason.
    if (Time::Frame() % kFramesPerClick == 0) isClickable = true;
    // The button may outlive the client, at the end of the run.
    if (Time::Frame() % kFramesPerIcon == 0 && _rawImage && PromoteManager::Instance()) SetGameIcon();
}

void EmbededMoreGameScript::SetGameIcon() {
    const DisplayModel model = PromoteManager::Instance()->GetRandomIcon(true);
    // A picture at hand wins over an address. With neither, or with an address that is refused,
    // the present picture stays.
    if (model.icon) {
        _rawImage->Show(model.icon);
    } else if (IsAcceptableUrl(model.iconUrl)) {
        _rawImage->url = model.iconUrl;
    }
    if (IsShowAdCornerMark && model.markType == "ad") SetCornerMark("ad", kMarkRadius);
    _rawImage->cornerRadius = Vec4(std::max(0, model.roundAngle));
    // A model without a link keeps the address of the last one that had it, and the log line then
    // says "default".
    if (!model.link.empty()) mCurrentUrl = model.link;
    PromoteManager::Log((model.link.empty() ? "MoreGame Internal open default: " : "MoreGame Internal open: ") +
                        mCurrentUrl);
}

void EmbededMoreGameScript::SetCornerMark(const std::string& markType, float roundAngle) {
    // The image is set in OnStart, so a call before that ends here with a log entry.
    if (!_rawImage) return PromoteManager::LogError("No find ad conrner mark resource!");
    if (!mMarker) mMarker = Node::Create("AdCornerMark", node)->Add<Image>();
    mMarker->texture = Resources::Load<Texture>(markType + (I18N::isChinese() ? "cn" : ""));
    mMarker->cornerRadius = {roundAngle, 0, 0, 0};
    mMarker->node->SetPivot({0, 0});
    // Half the icon's size back on both axes from the mark's own (0, 0) corner: (-100, -100) for
    // an icon of 200 by 200.
    mMarker->node->SetAnchoredPosition(-node->Size() / 2.0f);
    if (!mMarker->texture) return;
    const Vec2 shape = mMarker->NativeSize();
    // Dividing by the width keeps the mark's proportions: a 40 by 20 picture gives (1, 0.5), which
    // on an icon 200 wide at scale 0.3 becomes 60 by 30.
    mMarker->node->SetSize(shape / shape.x * node->Size().x * CornerSizeScale);
}

void EmbededMoreGameScript::OnRelease(bool canceled) {
    // The order matters: the drag flag is cleared by whichever release ends the drag, while the
    // click is used up only by a release that was neither dragged nor canceled.
    if (std::exchange(isDragged, false) || canceled || !std::exchange(isClickable, false)) return;
    PlayClickSound();
    if (!Settings().IsParentControlEnable) return OnMoreGameClicked();
    const Ref<Canvas> outermost = node->Root()->Get<Canvas>();
    ParentControlManager::Show(PanelTools::IsLandscape(), {this, &EmbededMoreGameScript::OnMoreGameClicked},
                               outermost ? outermost : node->GetInParents<Canvas>());
}

void EmbededMoreGameScript::OnMoreGameClicked() {
    QVNative::Instance().ShowMoreGameDialog("", "");
    const Ref<PromoteManager> client = PromoteManager::Instance();
    // The dialog opens in any case; the click is reported only while the client exists and has its
    // entry data.
    if (client && client->IsEntryDataReady()) QVNative::Instance().ReportMoreGameClick(EnumName(mType));
}

void EmbededMoreGameScript::PlayClickSound() {
    node->GetOrAdd<AudioSource>();
    PanelTools::PlayClip(node, "button", PanelTools::WhenBusy::Overlap);
}

}  // namespace lk::QVPromote
