/*
 * Shows one offer in a pop-up and hands a tap on its buy button back to whoever opened it. Open
 * creates the window and passes the offer to Init, which fills the views bound by PrivateAwake and
 * stores the action. The free and the cost button both lead to OnBtnLottery, which closes the
 * window and then runs that action.
 */
#include "gallery/ui/GalleryFunctionInformationController.h"

#include <algorithm>

#include "app/CommonUtilsUiRoot.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/UIManager.h"

namespace Corvane {

GalleryFunctionInformationController* GalleryFunctionInformationController::Open(const Config::ILotteryInfoCfg& infoCfg,
                                                                                 std::function<void()> lotteryAction) {
  auto* window = UIManager::Instance()->OpenWindow<GalleryFunctionInformationController>(kPath, UIWindowType::PopupTip);
  if (window) window->Init(infoCfg, std::move(lotteryAction));
  return window;
}

void GalleryFunctionInformationController::PrivateAwake() {
  _view.FindChildren(transform());
  // Code sets these three texts; their layout terms must not overwrite them.
  for (LocalizeText* text : {_view._txt_NumberText.Get(), _view._txt_DescriptionText.Get(), _view._txt_btnText.Get()})
    if (text) text->SetTerm({});
  // The handlers hold a Ref and look the window up on each tap, so a tap that arrives after it is
  // gone does nothing.
  engine::Ref<GalleryFunctionInformationController> self(this);
  CommonUtils::AddClickListener(_view._btn_CloseButton.Get(), [self] {
    if (auto* w = self.Get()) w->OnBtnClose();
  });
  for (engine::Button* button : {_view._btn_FreeButton.Get(), _view._btn_CostButton.Get()})
    CommonUtils::AddClickListener(button, [self] {
      if (auto* w = self.Get()) w->OnBtnLottery();
    });
}

void GalleryFunctionInformationController::Init(const Config::ILotteryInfoCfg& infoCfg,
                                                std::function<void()> lotteryAction) {
  _lotteryAction = std::move(lotteryAction);
  _price = infoCfg.ItemPrice();
  if (auto* number = _view._txt_NumberText.Get()) number->SetText(std::to_string(_price));
  if (auto* description = _view._txt_DescriptionText.Get())
    description->SetText(GalleryUi::Text(infoCfg.DesString()));
  if (auto* picture = _view._img_TargetIconImage.Get()) {
    picture->SetSprite("UICommon/UICommon", infoCfg.PictureName());
    picture->SetNativeSize();
    if (auto* rect = picture->gameObject()->rectTransform()) {
      // Scales both axes alike so that the longer side measures 193: a 386 by 200 picture gets
      // scale 0.5 and shows as 193 by 100. A picture without size is left alone, which avoids a
      // division by zero.
      const float larger = std::max(rect->sizeDelta.x, rect->sizeDelta.y);
      if (larger > 0) {
        const float scale = 193.0f / larger;
        rect->SetLocalScale({scale, scale, 1});
      }
    }
  }
  if (auto* label = _view._txt_btnText.Get()) label->SetText(GalleryUi::Text(infoCfg.ButtonKeyString()));
  // The price is a whole number, so one button shows at a time: free for 0 or less, cost from 1
  // up.
  if (auto* free = _view.tf_FreeButton.Get()) free->gameObject()->SetActive(_price < 1);
  if (auto* cost = _view.tf_CostButton.Get()) cost->gameObject()->SetActive(_price > 0);
}

void GalleryFunctionInformationController::Update() {
  if (!firstFrame_) return;
  firstFrame_ = false;
  GalleryTopUIController::CheckSortingOrder(transform());
}

void GalleryFunctionInformationController::OnBtnClose() {
  GalleryUi::PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
}

void GalleryFunctionInformationController::OnBtnLottery() {
  // Copied first, so the action can still run if closing destroys the window and its member.
  auto action = _lotteryAction;
  CloseWindowWithinUIMgr(true, false);
  if (action) action();
}

}  // namespace Corvane
