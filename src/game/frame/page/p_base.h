// The life that every page shares: it builds the HUD, waits for the loading overlay to go, turns input on, and then
// answers the back key, saves now and then and counts play time. A page overrides the hooks, not the engine's
// callbacks.
#pragma once

#include "engine/scene/node.h"
#include "game/frame/page/page_number.h"

namespace lk {

class PBase : public Component {
public:
    // While it is set, the guest flow treats the tutorial as off.
    static inline bool IsKipP001NewGuide = false;
    static inline PageNumber s_curRunGameNumber = PageNumber::P000;
    // Where the player came from.
    static inline PageNumber s_lastGameNumber = PageNumber::P000;
    static inline std::map<PageNumber, std::string>& gamename = gPageScenes;
    // The scene's interface event system, found when the page is made. Off, it blocks all input of the interface.
    static inline Ref<Node> EventSystem;

    Ref<Node> GameUI, PopupUI;

    // A scene that is started without the launch has to make its own.
    static Ref<Node> HostObject();
    // Switches all input of the interface.
    static void SetSceneTouchEnable(bool isEnable);
    static bool IsSceneTouchEable();
    static std::string GetPageName(PageNumber page) { return GameUtil::GetPageName(page); }

    virtual PageNumber GetPageNum() const = 0;
    virtual PageNumber getStartGameNumber() const { return GetPageNum(); }
    // "P000", "P001" or "P002".
    std::string QueryCurrentPage() const { return std::string(EnumName(GetPageNum())); }
    void PlayBackgroundMusic() const;

    void Describe(Fields& f) override;
    void OnCreate() final;
    void OnStart() final;
    void OnLateUpdate() final;
    void OnDestroy() final;
    void OnQuit() override;

protected:
    // At the end of creation, when the HUD exists.
    virtual void SuperAwake();
    virtual void SuperStart() { PlayBackgroundMusic(); }
    // Once the overlay has gone and input is on.
    virtual void OnFinishLoading();
    virtual void SuperDestroy();

    // Opens the leave dialog, which answers through the next two.
    virtual void OnClickHome();
    virtual void OnHomeYesClick() {}
    virtual void OnHomeCloseClick() {}

    virtual void startGame();
    virtual void OnNotityGetFree(const std::string& /*getFreeLockKey*/, int /*rewarded*/) {}

    // In the very first run, gives every upgrade its first level.
    static void InitUpgeadeDataDefault();

public:
    // Makes the HUD, or takes the one there is, and sets its buttons for this page.
    void InitCommonUI();
    // Polled until the overlay has gone; then finishes the page's loading once.
    void OnIsLoadingCheck();

private:
    RoutineHandle mLoadingCheck;
    // Seconds since the last autosave, and since play time was last counted.
    float savePrefsTime = 0, saveTotalGamePlayTime = 0;
};

}  // namespace lk
