// The buttons that lead to our other games.
#pragma once

#include "engine/render/camera.h"
#include "foundation/widgets/web_image.h"
#include "modules/promote/client/display_models.h"

namespace lk::QVPromote {

// A button with art in both languages, of which it shows one.
class BilingualButton : public Component {
public:
    void Describe(Fields& f) override;

protected:
    void ShowLanguage() const;

private:
    Ref<Node> zh, en;
};

// The large button. It tells the bridge when it comes and goes.
class MoreGameBigButton : public BilingualButton {
public:
    static bool isChinese();

    void OnCreate() override;
    void OnStart() override { ShowLanguage(); }
    void OnDestroy() override;
};

// The more-games page's own button.
class MoreGameButtonScript : public BilingualButton {
public:
    Action OnClick;
    // Opened when the page has nothing to show.
    std::string DefaultURL;

    // `onClickClose` is not used.
    Ref<MoreGameButtonScript> Show(Action onClickClose = {});
    Ref<MoreGameButtonScript> Hide();
    void SetupUI(Ref<Image>, std::optional<DisplayModel> (*)(), Action) {}

    void Describe(Fields& f) override;
    void OnCreate() override;
};

// Their names are what the native layer is told.
enum class MoreGameType { moregame_butt_main_entry, moregame_butt_game_own };

// The icon of a promoted app, which changes now and then. A tap leads through the parental gate to the native
// more-games dialog.
class EmbededMoreGameScript : public Component {
public:
    // Those wholly on the screen; the first leaves out the embedded ones. Without a camera, the main one.
    static std::vector<Ref<EmbededMoreGameScript>> GetAllVisibleScripts(Ref<Camera> camera = {});
    static std::vector<Ref<MoreGameBigButton>> GetAllVisibleBigMoreGame(Ref<Camera> camera = {});

    void SetGameIcon();
    void SetCornerMark(const std::string& markType, float roundAngle);
    void OnMoreGameClicked();
    void PlayClickSound();

    void Describe(Fields& f) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnRelease(bool canceled);

    bool isEmbedded = false;
    MoreGameType mType = MoreGameType::moregame_butt_game_own;
    bool IsShowAdCornerMark = false;
    // The mark's width as a share of the icon's.
    float CornerSizeScale = 0.3f;

    Ref<WebImage> _rawImage;
    Ref<Image> mMarker;
    bool isDragged = false;
    bool isClickable = true;
    std::string mCurrentUrl;
};

}  // namespace lk::QVPromote
