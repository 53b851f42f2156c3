/*
 * Runs the choice between staying in the level and quitting it. Init supplies the level and the
 * caller's action, which only the staying path runs. The quitting path reports the result first,
 * then closes the window, changes scene and saves the battle state, working from a local copy of
 * the level pointer.
 */
#include "level/ui/ExitController.h"

#include <string>
#include <utility>

#include "app/AudioManager.h"
#include "app/scenes/SceneParms.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "economy/LevelUiSeams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/BattleStateModel.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(ExitController);

ExitController::View::View() {
  Bind("Exit", Exit);
  Bind("Exit/TitleText", TitleText);
  Bind("Exit/close", CloseButton);
  Bind("Exit/ExitButton", ExitButton);
  Bind("Exit/Button", LeaveButton);
}
bool ExitController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void ExitController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  TitleText = _view.TitleText;
  mAniNode = _view.Exit;
  // OnClickClose plays its own sound, so the default closing sound is turned off.
  isPlayDefaultCloseAudio = false;
  engine::Ref<ExitController> self = this;
  auto hook = [&](engine::Button* button, void (ExitController::*handler)()) {
    if (!button) return;  // the bind logged it
    button->onClick.Add([self, handler] {
      if (auto* window = self.Get()) (window->*handler)();
    });
  };
  hook(_view.CloseButton.Get(), &ExitController::OnClickClose);
  // Despite its name, ExitButton keeps the player in the level, just like the close button;
  // LeaveButton is the one that quits.
  hook(_view.ExitButton.Get(), &ExitController::OnClickClose);
  hook(_view.LeaveButton.Get(), &ExitController::OnClickExit);
}

void ExitController::OnOpenWindow(const Args& /*objs*/) {
  // The window object is reused after staying, so the flag must be reset for leaving to work at
  // the next opening.
  leaving_ = false;
  if (mAniNode) CommonUtils::TweenOpen(mAniNode->transform());
}

void ExitController::Init(Corvane::LevelCollection* level, std::function<void()> closeWinCallback) {
  LevelCollection = level;
  mCloseWinCallback = std::move(closeWinCallback);
  if (!TitleText || !level || !level->CopyConfig) return;
  // An activity level id of 1 or more is shown as it is, so 12 gives "12"; below 1, the config's
  // display id is used.
  const std::string id =
      level->ActivityLevelId < 1 ? level->CopyConfig->DisplayID() : std::to_string(level->ActivityLevelId);
  TitleText->SetText(LocalizationManager::Instance().GetLocalizedString("&key.UI_levelstart_level_empty") + id);
}

void ExitController::OnClickClose() {
  AudioManager::PlaySound("sfx_panel_out");
  engine::Ref<ExitController> self = this;
  auto close = [self] {
    if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(false, false);
  };
  if (mAniNode) CommonUtils::TweenClose(mAniNode->transform(), close);
  else close();
  // The action is moved out and the member cleared before the call, so a second close cannot run
  // it again and an Init made from inside it keeps its new action. It runs without waiting for the
  // closing animation.
  if (auto callback = std::move(mCloseWinCallback)) {
    mCloseWinCallback = nullptr;
    callback();
  }
}

void ExitController::OnClickExit() {
  // One quit per opening: a second tap before the window goes reports nothing twice.
  if (leaving_) return;
  leaving_ = true;
  // Closing with true destroys the window, so the level is copied out of the member beforehand for
  // the steps that follow.
  Corvane::LevelCollection* level = LevelCollection;
  if (level && level->LevelResult) level->LevelResult->SendEvent(true);
  CloseWindowWithinUIMgr(true, false);
  // A true result means the event has taken over the scene change, so the return to the world is
  // skipped. The battle state is saved in both cases.
  if (!LevelUiServices::Events().OnClickExit(level)) {
    LevelUiServices::Guides().ResetInLevelGuide();
    LevelUiServices::Ads().SetReturnChooseSceneState(true);
    ClientMgr::Instance()->SetIsFinishLevelJustNow(true);
    ClientMgr::Instance()->BeforeEnterWorld(::EnterWorldParm{});
  }
  if (level) BattleStateModel::Instance()->SaveBattleState(*level, false);
}

}  // namespace Corvane
