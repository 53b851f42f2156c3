/*
 * Fills the window from the reward map it is opened with and turns each button click into one
 * close, one analytics event and one callback. Callbacks arrive through InitCallBack and are read
 * only when a button is clicked. Both click handlers share closing_, so the first click wins and
 * later ones are ignored until the window is opened again. Cancel closes at once, while confirm
 * closes after a short wait.
 */
#include "lobby/idfa/IDFAPopController.h"

#include <string>

#include "analytics/RMBI.h"
#include "app/CommonUtilsDeferred.h"
#include "assets/ResourcesManager.h"
#include "assets/SafeNames.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/idfa/IDFAManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

// The window manager finds a window's controller by the layout's name.
ENGINE_REGISTER_COMPONENT_AS(IDFAPopController, GetIDFAController);

namespace {

using BiEventRM9 = RMBI::BiEventRM9;

bool Manual() { return IDFAManager::Instance()->Manual(); }

}  // namespace

// Either function may be empty, since the click handlers test their copy before calling it. A
// second call replaces both.
void IDFAPopController::InitCallBack(std::function<void()> confirm, std::function<void()> cancel) {
  confirmCallBack = std::move(confirm);
  cancelCallBack = std::move(cancel);
}

IDFAPopController::Bindings::Bindings() {
  Bind("Root/RewardsContent/RewardCell1/IconImage", IconImage);
  Bind("Root/RewardsContent/RewardCell1/QuantityText", QuantityText);
  Bind("Root/BottomGroup/ConfirmButton", ConfirmButton);
  Bind("Root/BottomGroup/CancelButton", CancelButton);
}

bool IDFAPopController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void IDFAPopController::PrivateAwake() {
  view_.FindChildren(transform(), false);
  IconImage = view_.IconImage;
  quantityText = view_.QuantityText;
  ConfirmButton = view_.ConfirmButton;
  CancelButton = view_.CancelButton;
  // The label shows a plain number that OnOpenWindow sets, so it is given an empty term here.
  if (quantityText) quantityText->SetTerm({});
}

void IDFAPopController::OnOpenWindow(const Args& objs) {
  // A window object that is opened again must accept clicks again.
  closing_ = false;
  rewards.clear();
  if (!objs.empty()) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // argument leaves rewards empty.
    if (const auto* map = std::any_cast<IDFAManager::RewardMap>(&objs[0])) rewards = *map;
    else engine::Debug::LogError("IDFAPopController: the argument is not a reward map");
  }
  if (rewards.size() > 1) engine::Debug::LogWarning("IDFAPopController: only one reward is shown");
  // An entry 7 -> 3 looks up row 7 and shows "3"; an empty map looks up row 0 with count 0.
  // Without a row the icon and text stay as they were.
  const int id = rewards.empty() ? 0 : rewards.front().first;
  const int count = rewards.empty() ? 0 : rewards.front().second;
  if (auto row = Corvane::GameConfigManager::Instance()->GetRewardConfig(id)) {
    // The atlas is named by the table: only a path inside the resource roots.
    if (IconImage && CorvaneKit::Asset::IsSafeRelativePath(row->AtlasPath())) {
      IconImage->SetSprite(CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(row->AtlasPath(), row->Image()));
    } else if (IconImage) {
      engine::Debug::LogError("IDFAPopController: reward " + std::to_string(id) + " names the atlas \"" +
                              row->AtlasPath() + "\", which is no resource path");
    }
    if (quantityText) quantityText->SetText(std::to_string(count));
  }
  if (ConfirmButton) {
    ConfirmButton->interactable = true;
    // Clearing first keeps a reopened window from running its handler twice for one click.
    ConfirmButton->onClick.Clear();
    ConfirmButton->onClick.Add([this] { OnClickConfirm(); });
  }
  if (CancelButton) {
    CancelButton->onClick.Clear();
    CancelButton->onClick.Add([this] { OnClickCancel(); });
  }
}

void IDFAPopController::OnClickCancel() {
  if (closing_) return;
  closing_ = true;
  // Copied before closing, so the call below does not depend on this object still being there.
  auto cancel = cancelCallBack;
  // The prompt ends the lobby pop-up queue's walk: it closes without continuing it.
  CloseWindowWithinUIMgr(true, false);
  RMBI::SendGameEvent(Manual() ? BiEventRM9::GAME_EVENT_AUTHIDFA_MANUAL_OPEN : BiEventRM9::GAME_EVENT_AUTHIDFA_OPEN);
  if (cancel) cancel();
}

void IDFAPopController::OnClickConfirm() {
  if (closing_) return;
  closing_ = true;
  if (ConfirmButton) ConfirmButton->interactable = false;
  RMBI::SendGameEvent(Manual() ? BiEventRM9::GAME_EVENT_AUTHIDFA_MANUAL_CONTINUE
                               : BiEventRM9::GAME_EVENT_AUTHIDFA_CONTINUE);
  // The window may be gone when the wait ends, so the handle is tested then. The callback is
  // captured by value and runs either way, after the close.
  engine::Ref<IDFAPopController> self(this);
  auto confirm = confirmCallBack;
  // The wait runs on the UI root so it outlives this window.
  Corvane::UIRoot::Instance()->StartRoutine(CommonUtils::DelayWork(kConfirmDelay, [self, confirm] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
    if (confirm) confirm();
  }));
}
