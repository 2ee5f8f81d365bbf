// The more-games page: a carousel of banners over a list of our other games.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/widgets/page_view.h"
#include "foundation/widgets/safe_area.h"
#include "modules/promote/client/display_models.h"
#include "modules/promote/widgets/more_game_buttons.h"

namespace lk::QVPromote {

class BannerItemScript : public Component {
public:
    void Setup(const DisplayModel& dm, int index);
    void Describe(Fields& f) override;

private:
    Ref<Image> _rawImage;
};

class TableItemScript : public Component {
public:
    void Setup(const DisplayModel& dm, int index);
    void Describe(Fields& f) override;

private:
    Ref<Image> icon;
    Ref<Label> appName, desc, buttonText;
    Ref<Button> installButton;
};

// Its node's second child is kept within the safe area.
class PromoteUIScript : public SafeAreaFollower {
public:
    static constexpr std::string_view kBlueprint = "Promotion/more_games_page";
    static constexpr std::string_view MoreGameButtonBlueprint = "MoreGameButton";

    using TexSupplier = std::optional<DisplayModel> (*)();
    using RowsSupplier = std::vector<DisplayModel> (*)();

    // When it has slid in and its rows are built.
    Event<> OnOpened;

    // Shows only the page's button, which opens it. The page reads its rows from the client, not from the suppliers.
    void OpenP1(bool isChinese, TexSupplier getTexAction = nullptr, RowsSupplier getBanners = nullptr,
                RowsSupplier getTables = nullptr);
    // Opens the page with the rows of the last validity test. `onClickClose`, when given, runs after each close from
    // now on.
    void OnClickMoreGame(Action onClickClose = {});
    void CloseAll();
    // Takes the banners and rows whose pictures are cached, and starts the downloads of the others.
    bool IsDataValid();
    void OpenInterstitial() {}
    Ref<MoreGameButtonScript> MoreGameButton();
    static RowsSupplier getBanners();
    static RowsSupplier getTables();

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ApplySafeArea(Vec2 min, Vec2 max) override { node->Child(1)->SetAnchors(min, max); }
    void OpenOrFallBack();
    Routine Open();
    Routine Close();
    void BuildRows();

    // P2 slides in and out, and Mask blocks the pointer meanwhile. `root` is what scrolls.
    Ref<Node> P2, Mask, root, bannerRoot, tableRoot;
    Ref<MoreGame::UI::PageView> bannerView;
    Ref<CanvasGroup> bgPanel;
    Ref<Button> close;
    std::string closeSound;

    Ref<MoreGameButtonScript> mMoreGameButton;
    bool isChinese = false;
    Action mOnClickClose;
    std::vector<DisplayModel> _banners, _tables;
    // Seconds on the current banner.
    float t = 0;
};

}  // namespace lk::QVPromote
