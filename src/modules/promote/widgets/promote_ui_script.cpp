/*
 * Runs the more-games page from its entry button to its closing. OpenP1 shows the button alone; a
 * tap tests the client's data, and either starts the opening or sends the player to the default
 * address. IsDataValid fills _banners and _tables, from which BuildRows later makes the rows, so
 * it has to run before Open. Open and Close are coroutines that mirror each other: background and
 * panel move in turn while Mask is active. OnUpdate turns the banners meanwhile.
 */
#include "modules/promote/widgets/promote_ui_script.h"

#include "engine/os/os.h"
#include "engine/time/time.h"
#include "foundation/helpers/vessa_helper.h"
#include "modules/panels/panel_tools.h"
#include "modules/promote/client/promote_requests.h"
#include "modules/promote/promote_manager.h"
#include "modules/promote/widgets/promoted_text.h"

namespace lk::QVPromote {

LK_COMPONENT(BannerItemScript);
LK_COMPONENT(TableItemScript);
LK_COMPONENT(PromoteUIScript);

namespace {

constexpr float kFadeSeconds = 0.4f, kSlideSeconds = 0.5f;
constexpr Vec2 kBelowScreen{0, -2000};
// Width over height.
constexpr float kBannerAspect = 2.7f;
constexpr float kRowHeight = 100;
constexpr float kSecondsPerBanner = 3;

// The lambda holds its own copy of the address, because the model it came from is replaced when
// IsDataValid runs again. Clearing first keeps one tap from opening two links.
void LinkTo(Ref<Button> button, const std::string& url) {
    button->onClick.Clear();
    button->onClick.Add(button, [url] {
        PromoteManager::PlayClickSound();
        OpenLink(url);
    });
}

// Replaces the children of `parent`. Each row lies `step` from the one before.
template <class Row>
void Fill(Ref<Node> parent, std::string_view blueprint, const std::vector<DisplayModel>& models, Vec2 size, Vec2 step) {
    for (const Ref<Node> old : parent->Children()) old->DestroyNow();
    for (int index = 0; const DisplayModel& model : models) {
        const Ref<Node> row = VessaHelper::InstantiateBlueprint(blueprint, parent);
        row->Get<Row>()->Setup(model, index);
        row->SetSize(size);
        // The first row lies at the parent's origin. With a step of (0, -100) the third one, index
        // 2, lies at (0, -200).
        row->SetAnchoredPosition(step * static_cast<float>(index++));
    }
}

}  // namespace

void BannerItemScript::Describe(Fields& f) { f("_rawImage", _rawImage); }

void BannerItemScript::Setup(const DisplayModel& dm, int) {
    LinkTo(node->Get<Button>(), dm.launchUrl);
    _rawImage->texture = dm.banner;
}

void TableItemScript::Describe(Fields& f) {
    f("icon", icon);
    f("appName", appName);
    f("desc", desc);
    f("buttonText", buttonText);
    f("installButton", installButton);
}

void TableItemScript::Setup(const DisplayModel& dm, int) {
    LinkTo(installButton, dm.launchUrl);
    icon->texture = dm.icon;
    ShowPromotedText(appName, dm.appName);
    ShowPromotedText(desc, dm.desc);
    buttonText->SetText(dm.buttonText);
}

void PromoteUIScript::Describe(Fields& f) {
    SafeAreaFollower::Describe(f);
    f("P2", P2);
    f("Mask", Mask);
    f("root", root);
    f("bannerRoot", bannerRoot);
    f("tableRoot", tableRoot);
    f("bannerView", bannerView);
    f("bgPanel", bgPanel);
    f("close", close);
    f("closeSound", closeSound);
}

void PromoteUIScript::OnCreate() {
    node->Get<Canvas>()->match = PanelTools::IsLandscape() ? 0 : 1;
    for (const Ref<Node> part : {bgPanel->node, Mask}) part->SetActive(false);
    close->onClick.Clear();
    close->onClick.Add(this, [this] { Start(Close()); });
    Refresh();
}

void PromoteUIScript::OnUpdate() {
    Refresh();
    t += Time::kDelta;
    if (t <= kSecondsPerBanner) return;
    t = 0;
    // The page after the last is the first: with 4 banners, page 3 leads to (3 + 1) % 4 = 0. The
    // count is tested first because a remainder by zero is undefined, and there are no banners
    // before the first opening.
    if (bannerRoot->ChildCount() > 0) bannerView->ShowPage((bannerView->currentPage() + 1) % bannerRoot->ChildCount());
}

// RowsSupplier is a plain function pointer, so the lambda can capture nothing and looks the client
// up at each call.
PromoteUIScript::RowsSupplier PromoteUIScript::getBanners() {
    return [] { return PromoteManager::Instance()->GetBanners(); };
}

PromoteUIScript::RowsSupplier PromoteUIScript::getTables() {
    return [] { return PromoteManager::Instance()->GetTables(); };
}

// Made on first use and hidden at once, so that OpenP1 finds it inactive and goes on to show it.
Ref<MoreGameButtonScript> PromoteUIScript::MoreGameButton() {
    if (mMoreGameButton) return mMoreGameButton;
    mMoreGameButton = VessaHelper::InstantiateBlueprint(MoreGameButtonBlueprint, node)->Get<MoreGameButtonScript>();
    return mMoreGameButton->Hide();
}

void PromoteUIScript::OpenP1(bool chinese, TexSupplier, RowsSupplier, RowsSupplier) {
    // A second call while the button is showing changes nothing, not even the language.
    if (MoreGameButton()->node->IsActiveSelf()) return;
    isChinese = chinese;
    const Ref<Node> button = mMoreGameButton->Show()->node;
    button->SetParent(P2->Parent());
    button->SetLocalScale(1);
    // Anchors at opposite corners with zero offsets stretch the button over the whole of P2's
    // parent.
    button->SetAnchors({0, 0}, {1, 1});
    button->SetOffsets({0, 0}, {0, 0});
    button->SetActive(true);
    mMoreGameButton->OnClick = {this, &PromoteUIScript::OpenOrFallBack};
    P2->SetActive(false);
    bgPanel->node->SetActive(false);
}

// The test also fills the rows that Open shows. When it fails the button stays, so a later tap
// tests again.
void PromoteUIScript::OpenOrFallBack() {
    if (IsDataValid()) {
        Start(Open());
        mMoreGameButton->Hide();
    } else {
        Os::OpenUrl(mMoreGameButton->DefaultURL);
    }
}

// With the rows of the last validity test.
void PromoteUIScript::OnClickMoreGame(Action onClickClose) {
    if (onClickClose) mOnClickClose = std::move(onClickClose);
    Start(Open());
}

void PromoteUIScript::CloseAll() {
    // The page takes its time to slide out, while the button below goes at once.
    Start(Close());
    if (mMoreGameButton) mMoreGameButton->Hide();
}

bool PromoteUIScript::IsDataValid() {
    _banners = PromoteManager::Instance()->GetBanners();
    _tables = PromoteManager::Instance()->GetTables();
    std::erase_if(_banners, [](const DisplayModel& model) { return !model.banner; });
    std::erase_if(_tables, [](const DisplayModel& model) { return !model.icon; });
    // One list is not enough: three banners with pictures and no row with an icon still count as
    // invalid.
    return !_banners.empty() && !_tables.empty();
}

// The fade and the slide take 0.4 + 0.5 = 0.9 seconds, and the rows are built after them. The
// frame waited before OnOpened lets the new rows pass through one update first.
Routine PromoteUIScript::Open() {
    Mask->SetActive(true);
    P2->SetActive(false);
    bgPanel->node->SetActive(true);
    bgPanel->alpha = 0;
    co_await Tweens::Fade(bgPanel, 1, kFadeSeconds);
    // Moved below the screen while still inactive, so that it is not seen at its resting place
    // before the slide.
    P2->SetAnchoredPosition(kBelowScreen);
    P2->SetActive(true);
    co_await Tweens::AnchoredMove(P2, {0, 0}, kSlideSeconds).SetEase(Ease::OutCubic);
    Mask->SetActive(false);
    BuildRows();
    co_await NextFrame();
    OnOpened.Raise();
}

// For a P2 1080 wide with 3 banners and 5 rows, the banners are 1080 / 2.7 = 400 high and their
// strip is 3240 wide; the table is 500 high and starts at -400, and the root becomes 900 high.
void PromoteUIScript::BuildRows() {
    const float width = P2->Size().x, bannerHeight = width / kBannerAspect;
    const float tableHeight = kRowHeight * static_cast<float>(_tables.size());
    // A page beyond the new rows would show none.
    bannerView->GotoPage(0, false);

    bannerView->node->SetSize({bannerView->node->Size().x, bannerHeight});
    bannerRoot->SetSize({width * static_cast<float>(_banners.size()), bannerHeight});
    Fill<BannerItemScript>(bannerRoot, "BannerItem", _banners, {width, bannerHeight}, {width, 0});

    tableRoot->SetSize({width, tableHeight});
    tableRoot->SetAnchoredPosition({0, -bannerHeight});
    Fill<TableItemScript>(tableRoot, "TableItem", _tables, {width, kRowHeight}, {0, -kRowHeight});

    root->SetSize({root->Size().x, bannerHeight + tableHeight});
}

Routine PromoteUIScript::Close() {
    PanelTools::PlayClip(node, closeSound, PanelTools::WhenBusy::Overlap);
    Mask->SetActive(true);
    co_await Tweens::AnchoredMove(P2, kBelowScreen, kSlideSeconds).SetEase(Ease::InCubic);
    P2->SetActive(false);
    co_await Tweens::Fade(bgPanel, 0, kFadeSeconds);
    bgPanel->node->SetActive(false);
    Mask->SetActive(false);
    // Called once the page is out of sight, and kept for the next close. Unused resources are
    // released after it, so that what the callback lets go of can be released too.
    mOnClickClose();
    Resources::UnloadUnused();
}

}  // namespace lk::QVPromote
