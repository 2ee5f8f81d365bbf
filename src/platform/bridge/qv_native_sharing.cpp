// The bridge's ways out of the game: links, mail, dialogs, ratings, the game centre and more games.
#include "platform/bridge/native_text.h"
#include "platform/bridge/qv_native.h"
#include "platform/bridge/qv_native_action.h"

namespace lk {

using namespace QVNativeAction;
using NativeText::Join;

namespace {

// For dialogs whose answer nobody waits for.
constexpr int kNoTag = -1;

}  // namespace

// The two forms differ by the separator: a bare address opens outside the game, while an address
// followed by "|||" and a flag asks for the view inside it.
void QVNative::OpenURL(Text url, bool openInApp) {
    Send(ACTION_VOID_OPENURL, openInApp ? Join("|||", url, true) : std::string(url));
}

// The order of the fields is part of the agreement with the host. Callers of the one-text overload
// must join them in this same order.
void QVNative::SendEMail(Text toAddress, Text subject, Text content, Text attachment) {
    SendEMail(Join("|", toAddress, subject, content, attachment));
}

void QVNative::SendEMail(Text allInOne) { Send(ACTION_VOID_SENDMAIL, allInOne); }

// The id travels first although it is the last parameter: "p.png", "hi" and "7" become
// "7|p.png|hi".
void QVNative::FacebookUploadPhoto(Text photoFileName, Text description, Text facebookId) {
    Send(ACTION_VOID_UPLOAD_PHOTO_FACEBOOK, Join("|", facebookId, photoFileName, description));
}

void QVNative::SharePhoto(Text photoFileName, Text description, Text facebookId) {
    FacebookUploadPhoto(photoFileName, description, facebookId);
}

// Here the photo leads, unlike in FacebookUploadPhoto.
void QVNative::RichSharePhoto(Text photoFileName, Text description, Text url, Text hashTag) {
    Send(ACTION_VOID_IOS_RICH_SHARE_PHOTO, Join("|", photoFileName, description, url, hashTag));
}

void QVNative::ShowMessageBox(Text title, Text message) { ShowMessageBox(Join("|", title, message)); }

// Still goes through the callback route, with a null callback. In the iOS bridge this also clears
// a callback that was waiting.
void QVNative::ShowMessageBox(Text titleAndMessage) {
    OpenDialog(ACTION_VOID_CALLBACK_DIALOG_OK, kNoTag, titleAndMessage, nullptr);
}

void QVNative::ShowMessageBoxYesNo(Text title, Text message, int callbackTag, NativeCallback callback) {
    ShowMessageBoxYesNo(Join("|", title, message), callbackTag, std::move(callback));
}

void QVNative::ShowMessageBoxYesNo(Text titleAndMessage, int callbackTag, NativeCallback callback) {
    OpenDialog(ACTION_VOID_CALLBACK_DIALOG_YESNO, callbackTag, titleAndMessage, std::move(callback));
}

// Every message box passes through here, which lets a bridge change or silence all of them with
// one override.
void QVNative::OpenDialog(int action, int callbackTag, Text titleAndMessage, NativeCallback callback) {
    CallAction_Void_Callback(action, callbackTag, std::string(titleAndMessage), std::move(callback));
}

// Both rating actions take the same four fields, so only the action tells the host whether to
// prompt now or to check at startup.
void QVNative::CallRating(bool prompt, Text title, Text msg, Text rateUrl, bool newVersionRateAgain) {
    Send(prompt ? _ACTION_VOID_RATE_PROMPT : _ACTION_VOID_RATE_CHECK_ONSTARTUP,
         Join(",", title, msg, rateUrl, newVersionRateAgain));
}

void QVNative::CheckRatingOnStartup(Text title, Text msg, Text rateUrl, bool newVersionRateAgain) {
    CallRating(false, title, msg, rateUrl, newVersionRateAgain);
}

void QVNative::PromptForRating(Text title, Text msg, Text rateUrl, bool newVersionRateAgain) {
    CallRating(true, title, msg, rateUrl, newVersionRateAgain);
}

// One field shorter than CallRating: there is no flag for asking again after an update.
void QVNative::FirstTimeRating(Text title, Text msg, Text rateUrl) {
    Send(_ACTION_VOID_FIRST_TIME_RATE, Join(",", title, msg, rateUrl));
}

void QVNative::SetRateClickCallbackEnabled(bool enabled) {
    Send(_ACTION_VOID_RATE_SET_CLICK_CALLBACK, NativeText::Of(enabled));
}

// The two empty fields stand in for title and message, so the address stays third as in
// CallRating: ",,address".
void QVNative::RateDoRating(Text rateUrl) { Send(_ACTION_VOID_RATE_DO_RATING, Join(",", "", "", rateUrl)); }

// The message does not follow the parameter list: cameraFrame comes after the callback there, but
// is the sixth field here. Keep the order of the Join when adding a parameter, and put new options
// into otherParams where possible.
void QVNative::ShowARCamera(int callbackTag, Text topFileName, bool topTouchAble, bool topFullscreen, bool bgTouchAble,
                            bool bgFullscreen, NativeCallback callback, bool cameraFrame, Text otherParams) {
    const std::string text =
        Join("|", topFileName, topTouchAble, topFullscreen, bgTouchAble, bgFullscreen, cameraFrame, otherParams);
    CallAction_Void_Callback(_ACTION_VOID_CALLBACK_ARCAMERA, callbackTag, text, std::move(callback));
}

void QVNative::GameCenterLogin() { Send(_ACTION_VOID_GAMECENTER_LOGIN); }
void QVNative::GameCenterShowLeaderBoard() { Send(_ACTION_VOID_GAMECENTER_SHOW_LEADERBOARD); }
void QVNative::GameCenterShowAchievement() { Send(_ACTION_VOID_GAMECENTER_SHOW_ACHIEVEMENT); }

// The score leads: 1500 in "easy" is sent as "1500,easy".
void QVNative::GameCenterSubmitScore(std::int64_t score, Text category) {
    Send(_ACTION_VOID_GAMECENTER_SUBMIT_SCORE, Join(",", score, category));
}

// The percentage is turned into text by TwoDecimals first, so its format does not depend on how
// Join writes a float.
void QVNative::GameCenterSubmitAchievement(float percent, Text achievement) {
    Send(_ACTION_VOID_GAMECENTER_SUBMIT_ACHIEVEMENT, Join(",", NativeText::TwoDecimals(percent), achievement));
}

// Sends nothing unless RequireStarted agrees. The app id is the third field, after an empty one
// and a 0.
void QVNative::UpdateMoreGameData(Text thisAppId) {
    if (!RequireStarted("QORVEL.QVNative.Instance.Start not right, Call Application.Quit")) return;
    Send(_ACTION_VOID_MOREGAME_UPDATE, Join(",", "", 0, thisAppId));
}

// The colour moves ahead of the app id in the message, so the fields are x, y, w, h, colour, app
// id, address and click flag.
void QVNative::ShowMoreGameButton(int x, int y, int w, int h, Text thisAppId, Text defUrl, char textColor,
                                  bool clickCallback) {
    Send(_ACTION_VOID_MOREGAME_SHOW_BUTTON, Join(",", x, y, w, h, textColor, thisAppId, defUrl, clickCallback));
}

void QVNative::HideMoreGameButton() { Send(_ACTION_VOID_MOREGAME_HIDE_BUTTON); }

void QVNative::ShowMoreGameDialog(Text thisAppId, Text defUrl) {
    Send(_ACTION_VOID_MOREGAME_SHOW_DIALOG, Join(",", thisAppId, defUrl));
}

// Only "0" means disabled. Any other answer counts as enabled, an empty one included.
bool QVNative::IsMoreGameEnabled() { return Ask(_ACTION_RETSTR_GET_MOREGAME_ENABLED) != "0"; }
// A plain action in spite of its name: no tag and no callback are handed over with it.
void QVNative::RequestMoreGameData() { Send(_ACTION_VOID_CALLBACK_MOREGAME_DATA_READY); }
void QVNative::ReportMoreGameShow(Text param) { Send(_ACTION_VOID_MOREGAME_BUTTON_SHOW, param); }
void QVNative::ReportMoreGameClick(Text param) { Send(_ACTION_VOID_MOREGAME_BUTTON_CLICK, param); }

// This and the parents' dialog separate their fields with "|", while ShowMoreGameDialog uses a
// comma. The separator belongs to the action, so they cannot share one helper as they stand.
void QVNative::ShowAwardDialog(Text thisAppId, Text url) {
    Send(ACTION_VOID_AWARD_SHOW_DIALOG, Join("|", thisAppId, url));
}

void QVNative::ShowForParentDialog(Text thisAppId, Text url) {
    Send(_ACTION_VOID_FORPARENTS_SHOW_DIALOG, Join("|", thisAppId, url));
}

}  // namespace lk
