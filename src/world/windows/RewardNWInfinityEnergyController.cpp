/*
 * Routes both buttons into one handler that grants the energy first and only then plays the
 * closing animation, so the grant does not depend on the animation ending. SetData belongs between
 * opening and the first tap, because the handler reads the reason at that moment.
 */
#include "world/windows/RewardNWInfinityEnergyController.h"

#include <string>

#include "app/AudioManager.h"
#include "economy/currency/EnergyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/views/RewardNWInfinityEnergyView.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(RewardNWInfinityEnergyController);

void RewardNWInfinityEnergyController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  mAniNode = _view.Panel;
  OKButton = _view.OKButton;
  CloseButton = _view.CloseButton;
  // The handlers look the window up through the Ref on every tap, so a tap after its destruction
  // does nothing.
  engine::Ref<RewardNWInfinityEnergyController> self = this;
  for (engine::Button* button : {OKButton.Get(), CloseButton.Get()}) {
    if (!button) continue;
    button->onClick.Add([self] {
      if (auto* window = self.Get()) window->OnBtnOk();
    });
  }
}

void RewardNWInfinityEnergyController::OnOpenWindow(const Args& /*objs*/) {
  // Lets a window object that is opened again grant again.
  granted_ = false;
  if (mAniNode) CommonUtils::TweenOpen(mAniNode.Get());
}

void RewardNWInfinityEnergyController::SetData(const RMBI::ItemChangeReasonArgs& bi) { BI = bi; }

void RewardNWInfinityEnergyController::OnBtnOk() {
  // One grant per opening: the second button or a second tap adds nothing.
  if (granted_) return;
  // Set before anything else, as taps can still arrive while the closing animation runs.
  granted_ = true;
  AudioManager::PlaySound("sfx_button_s");
  // Without a SetData call the plain unlock reason is used, with no data1.
  RMBI::ItemChangeReasonArgs reason = BI.value_or(RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_UNLOCK_WORLD));
  EnergyModel::Instance()->SetEnergyUnlimitedTime(kGrantMillis, reason);
  engine::Ref<RewardNWInfinityEnergyController> self = this;
  auto done = [self] {
    if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(false, false);
  };
  if (mAniNode) CommonUtils::TweenClose(mAniNode.Get(), done);
  else done();
}

}  // namespace Corvane
