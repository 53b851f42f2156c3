/*
 * Runs the like prompt from opening to reward. OnLikeClick opens the configured page in the
 * Facebook app or the browser, then starts a routine that waits, closes the prompt, records the
 * like and opens the reward window. The flag liked_ ties the two buttons together: once the like
 * is taken, both ignore further taps until the window is opened again.
 */
#include "account/social/FBLikeController.h"

#include <string_view>

#include "account/social/FBModel.h"
#include "account/social/FriendHeadController.h"
#include "analytics/RMBI.h"
#include "config/CommonUtilsTime.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "sdk/NativeBridge.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"
#include "world/windows/RewardNWInfinityEnergyController.h"

#include <nlohmann/json.hpp>

namespace Corvane {

ENGINE_REGISTER_COMPONENT(FBLikeController);

using BiEventRM9 = RMBI::BiEventRM9;

namespace {

// A value of another type counts as missing: an id written as the number 12345 instead of the text
// "12345" comes back empty.
std::string ReadText(const nlohmann::json& settings, const char* key) {
  auto it = settings.find(key);
  return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Accepts plain ASCII digits only, so "123" passes while "12a", "-5" and an empty text do not.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

FBLikeController::Bindings::Bindings() {
  Bind("FBLoginFirst/LaterButton", ButtonLaterButton);
  Bind("FBLoginFirst/FirstButton", ButtonFirstButton);
}

bool FBLikeController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

FBLikeController::PageSettings FBLikeController::LoadPageSettings() {
  PageSettings page;
  auto settings = engine::Resources::LoadJson(kSettingsPath);
  // Both fields stay empty on this way out, so no page opens, yet the like button still leads to
  // the reward.
  if (!settings || !settings->is_object()) {
    engine::Debug::LogWarning(std::string("the like prompt has no page settings in ") + kSettingsPath);
    return page;
  }
  page.pageUrl = ReadText(*settings, "pageUrl");
  page.pageId = ReadText(*settings, "pageId");
  // The two fields are checked apart: a refused address stops the visit, while a refused id is
  // merely dropped and the page can still open.
  if (!FriendHeadController::IsFetchableUrl(page.pageUrl)) {
    engine::Debug::LogWarning("the like prompt's page address is not https; no page opens");
    page.pageUrl.clear();
  }
  if (!page.pageId.empty() && !AllDigits(page.pageId)) {
    engine::Debug::LogWarning("the like prompt's page id is not a number; it is not passed on");
    page.pageId.clear();
  }
  return page;
}

FBLikeController* FBLikeController::Open() {
  return UIManager::Instance()->OpenWindow<FBLikeController>(kPath, UIWindowType::Normal);
}

void FBLikeController::PrivateAwake() {
  view.FindChildren(gameObject()->transform(), false);
  if (view.ButtonLaterButton) view.ButtonLaterButton->onClick.Add([this] { OnLaterClick(); });
  if (view.ButtonFirstButton) view.ButtonFirstButton->onClick.Add([this] { OnLikeClick(); });
}

void FBLikeController::OnOpenWindow(const Args&) {
  // Reset on opening rather than in PrivateAwake, so a window that is opened again offers its
  // buttons afresh.
  liked_ = false;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LIKE_US_POP, {}, {}, {}, {}, 0, true);
}

void FBLikeController::OnLaterClick() {
  // After a like, closing is left to RewardAfterVisit; closing here as well would cut in while the
  // reward is still due.
  if (liked_) return;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LIKE_US_LATER);
  CloseWindowWithinUIMgr(true, true);
}

void FBLikeController::OnLikeClick() {
  // One visit and one reward per prompt.
  if (liked_) return;
  liked_ = true;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LIKE_US_LIKE);
  AdLogicManager::Instance()->specialOrder(true);
  const PageSettings page = LoadPageSettings();
  if (!page.pageUrl.empty()) {
    // Stays true only if the app is installed and the call does not throw. An absent app, or one
    // that fails to open the page, ends in false and sends the player to the browser.
    bool inApp = false;
    try {
      inApp = CorvaneKit::CorvaneNativeBridge::IsFacebookInstalled();
      if (inApp) CorvaneKit::CorvaneNativeBridge::OpenFacebookAndroid(page.pageUrl, page.pageId);
    } catch (const CorvaneKit::NativeCallError& error) {
      engine::Debug::LogWarning(std::string("the Facebook app could not open the page: ") + error.what());
      inApp = false;
    }
    if (!inApp) CommonUtils::OpenURL(page.pageUrl);
  }
  // Stands outside the address check, so the reward follows even when there was no page to open.
  StartRoutine(RewardAfterVisit());
}

engine::Routine FBLikeController::RewardAfterVisit() {
  WaitingManager::Instance()->OpenWindow(kRewardDelay, 0);
  co_await engine::WaitForSeconds{kRewardDelay};
  // Nothing after this close uses the window's own members. Keep it that way, as the window may be
  // gone by then. LikeUs comes before the reward window, so the like is recorded even if that
  // window does not open.
  CloseWindowWithinUIMgr(true, false);
  FBModel::Instance()->LikeUs();
  if (auto* reward = UIManager::Instance()->OpenWindow<RewardNWInfinityEnergyController>(
          RewardNWInfinityEnergyController::kPath, UIWindowType::PopupTip))
    reward->SetData(RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_LIKE_US));
}

}  // namespace Corvane
