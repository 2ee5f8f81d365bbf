// The settings panel. Its buttons are the children of `container`, known by their names; a template may lack any.
#pragma once

#include "engine/ui/image.h"
#include "modules/panels/base_panel.h"
#include "modules/settings/game_setting_config.h"

namespace lk {

using QORVEL::CommonUI::GameSettingConfig;

class GameSettingScript : public BasePanel {
public:
    // With the name of every button that is pressed, except close.
    Event<const std::string&> onClickedBtn;

    void Show(GameSettingConfig config, Ref<Node> tran = {});
    void SetMusicIcon();

    void OnStart() override;

private:
    Routine OpenAndBlock();
    void Bind(Ref<Node> child);
    // Closes the panel when `isClose`.
    void DOBtnCommonThings(Ref<Node> button, bool isClose = false);

    void OnClickHome() { _config.onClickHome(); }
    void OnClickMusic();
    void OnClickFollow();
    void OnClickContact();
    void OnClickRate();
    void OnClickForParents();
    void OnClickUserTerms();
    void OnClickPrivacy();
    void OnClickShow();
    void OnClickLogOutBtn() { _config.onLogout(); }
    void OnClickCloseBtn();

    GameSettingConfig _config;
    Ref<Image> _musicIcon;
};

namespace GameSettingManager {

// The panel is laid out for a canvas 768 wide. It arranges its buttons on the next frame, so until then some can be
// switched off.
Ref<GameSettingScript> Show(GameSettingConfig config);

}  // namespace GameSettingManager
}  // namespace lk
