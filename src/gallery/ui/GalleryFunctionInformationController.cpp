#include "gallery/ui/GalleryFunctionInformationController.h"

#include <algorithm>

#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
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
  engine::Ref<GalleryFunctionInformationController> self(this);
  GalleryUi::OnClick(transform(), "Panel/__CloseButton", [self] {
    if (auto* w = self.Get()) w->OnBtnClose();
  });
  for (const char* button : {"Panel/__FreeButton", "Panel/__CostButton"})
    GalleryUi::OnClick(transform(), button, [self] {
      if (auto* w = self.Get()) w->OnBtnLottery();
    });
}

void GalleryFunctionInformationController::Init(const Config::ILotteryInfoCfg& infoCfg,
                                                std::function<void()> lotteryAction) {
  _lotteryAction = std::move(lotteryAction);
  _price = infoCfg.ItemPrice();
  engine::Transform* root = transform();
  GalleryUi::SetText(root, "Panel/__CostButton/__NumberText", std::to_string(_price));
  GalleryUi::SetText(root, "Panel/__DescriptionText", GalleryUi::Text(infoCfg.DesString()));
  if (auto* picture = GalleryUi::ChildComponent<engine::Image>(root, "Panel/__ItemImage")) {
    picture->SetSprite("UICommon/UICommon", infoCfg.PictureName());
    picture->SetNativeSize();
    if (auto* rect = picture->gameObject()->rectTransform()) {
      const float larger = std::max(rect->sizeDelta.x, rect->sizeDelta.y);
      if (larger > 0) {
        const float scale = 193.0f / larger;
        rect->SetLocalScale({scale, scale, 1});
      }
    }
  }
  GalleryUi::SetText(root, "Panel/__CostButton/__ButtonText", GalleryUi::Text(infoCfg.ButtonKeyString()));
  GalleryUi::SetActive(root, "Panel/__FreeButton", _price < 1);
  GalleryUi::SetActive(root, "Panel/__CostButton", _price > 0);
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
  auto action = _lotteryAction;
  CloseWindowWithinUIMgr(true, false);
  if (action) action();
}

}  // namespace Corvane
