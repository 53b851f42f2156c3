/*
 * Runs the rate-us prompt from its opening to a single choice. OnOpenWindow stamps the showing
 * time, has the review prepared and keeps the caller's routine. The three button handlers share
 * closing_, so the first tap decides and further taps do nothing until the next opening. Rate and
 * "later" also set the saved Finished mark, which RateUsModel reads before it prompts again.
 */
#include "lobby/support/RateUsController.h"

#include <string>

#include "analytics/RMBI.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/ContactUsController.h"
#include "lobby/support/RateUsModel.h"
#include "lobby/support/RateUsSeams.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(RateUsController);

namespace {
using BiEventRM9 = RMBI::BiEventRM9;
// Looked up at each use and null when no record is available, so callers test the result first.
CorvaneKit::Storage::StorageCook* Cook() {
  return CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
}
void Finish() {
  if (auto* cook = Cook()) cook->RateUsData->Finished = true;
}
}  // namespace

RateUsController::Bindings::Bindings() {
  Bind("RateUs/FirstButton", FirstButton);
  Bind("RateUs/LaterButton", LaterButton);
  Bind("RateUs/close", CloseButton);
}

bool RateUsController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void RateUsController::PrivateAwake() {
  view.FindChildren(gameObject()->transform(), false);
  if (view.FirstButton) view.FirstButton->onClick.Add([this] { OnButtonFirstButtonClick(); });
  if (view.LaterButton) view.LaterButton->onClick.Add([this] { OnButtonLaterButtonClick(); });
  if (view.CloseButton) view.CloseButton->onClick.Add([this] { OnButtonCloseClick(); });
}

void RateUsController::OnOpenWindow(const Args& objs) {
  closing_ = false;
  // Takes the model's clock, the one ShouldPopUpRateUs compares with, so a replaced clock moves
  // both together.
  if (auto* cook = Cook()) cook->RateUsData->LastPopUpTime = RateUsModel::NowMs();
  RateUsServices::Review().Prepare();
  // Cleared first, so an opening without arguments does not keep the routine of an earlier one.
  NextCheckIEnumerator = nullptr;
  if (!objs.empty()) {
    // The pointer form of any_cast yields null on a mismatch instead of throwing. The stored type
    // must be exactly std::function<void()>: a bare lambda in the argument list is refused and
    // logged.
    if (const auto* next = std::any_cast<std::function<void()>>(&objs[0])) NextCheckIEnumerator = *next;
    else engine::Debug::LogError("[rate us] the first argument is not the next check routine; ignored");
  }
  const int lastLevel = Cook() ? Cook()->LastLevel() : 0;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_RATE_US_POP, std::to_string(lastLevel), {}, {}, {}, 0, true);
}

void RateUsController::OnCloseWindow(bool) { RateUsModel::Instance().IsFirstPop = false; }

// Rate and "later" hand the player over to the store's review or the support
// chat and end the lobby pop-up queue's walk; only the close button lets it go on.
void RateUsController::OnButtonFirstButtonClick() {
  if (closing_) return;
  closing_ = true;
  Finish();
  RateUsServices::Ads().SetSpecialOrder();
  RateUsServices::Review().OpenReview();
  // The second flag is false here and for "later", but true for the close button.
  CloseWindowWithinUIMgr(false, false);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_RATE_US_5);
}

void RateUsController::OnButtonLaterButtonClick() {
  if (closing_) return;
  closing_ = true;
  Finish();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_CONTACT_US, "rate_us");
  ContactUsController::Open();
  CloseWindowWithinUIMgr(false, false);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_RATE_US_4);
}

void RateUsController::OnButtonCloseClick() {
  if (closing_) return;
  closing_ = true;
  CloseWindowWithinUIMgr(true, true);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_RATE_US_CLOSE);
}

}  // namespace Corvane
