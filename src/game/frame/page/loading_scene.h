// The one way from page to page, and the overlay that covers the screen meanwhile.
#pragma once

#include "engine/scene/node.h"
#include "game/frame/page/page_number.h"

namespace lk {

class LoadingScene : public Component {
public:
    // From GotoScene until the overlay has gone.
    static inline bool IsLoading = false;

    // Ignored while a switch runs. The overlay stays for `loadingWait` seconds after the new page has loaded. A page
    // that cannot be loaded leads home instead.
    static void GotoScene(const std::string& toSceneKey, float loadingWait = 1);
    static void GotoScene(PageNumber page) { GotoScene(GameUtil::GetPageName(page)); }
    // The overlay's scene is always "Loading", whatever the second argument names.
    static void GotoScene(const std::string& toSceneKey, const std::string& /*loadingSceneName*/, float loadingWait) {
        GotoScene(toSceneKey, loadingWait);
    }

    // The bundles that a page's scene needs beyond its own.
    static std::vector<std::string> ExtraBundlesOf(const std::string& scene);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override;

private:
    static void LeavePage();
    static Routine ShowOverlay();
    static void ShouldDisplayVideoAds();
    static Routine LoadPage(std::string scene);
    static Routine Proload(Ref<Node> overlay);

    static inline float sLoadingWait = 1;
    static inline std::string sNextScene, sLastSceneKey;

    Ref<Node> logo, content, huaweiContent;
};

}  // namespace lk
