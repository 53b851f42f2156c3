#include "world/checks/HudLinks.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIController.h"
#include "lobby/main/TopUIController.h"
#include "ui/views/MainUIView.h"

namespace Corvane::hudlinks {

namespace {
TopUIController* TopBar(MainUIController* hud) { return hud ? hud->TopUIController.Get() : nullptr; }
}  // namespace

MainUIController* Window() { return MainUIController::GetUIWindow(); }

engine::Transform* CoinImage(MainUIController* hud) {
  TopUIController* bar = TopBar(hud);
  engine::Image* image = bar ? bar->CoinImage.Get() : nullptr;
  return image ? image->transform() : nullptr;
}

engine::Transform* DiamondIcon(MainUIController* hud) {
  TopUIController* bar = TopBar(hud);
  engine::Image* image = bar ? bar->DiamondIcon.Get() : nullptr;
  return image ? image->transform() : nullptr;
}

engine::GameObject* PlayButton(MainUIController* hud) {
  engine::Button* button = hud ? hud->PlayButton.Get() : nullptr;
  return button ? button->gameObject() : nullptr;
}

void PressPlay(MainUIController* hud) {
  if (engine::Button* button = hud ? hud->PlayButton.Get() : nullptr) button->Press();
}

engine::GameObject* ShopRoot(MainUIController* hud) {
  engine::Transform* shop = hud ? hud->View().__ShopRootTransform.Get() : nullptr;
  return shop ? shop->gameObject() : nullptr;
}

void OpenShop(MainUIController* hud) {
  if (hud) hud->OnClickShopBtn();
}

engine::RectTransform* GalleryButton(MainUIController* hud) {
  engine::Transform* button = hud ? hud->View().GalleryButtonTransform.Get() : nullptr;
  return button ? button->gameObject()->rectTransform() : nullptr;
}

void PressGallery(MainUIController* hud) {
  if (engine::Button* button = hud ? hud->View().GalleryButtonButton.Get() : nullptr) button->Press();
}

bool TryShowActivityListGuide(MainUIController* hud) {
  auto* list = hud ? hud->MainUIActivityButtonListController.Get() : nullptr;
  return list && list->TryShowGuide();
}

bool TryShowCommonListGuide(MainUIController* hud) {
  auto* list = hud ? hud->MainUICommonButtonListController.Get() : nullptr;
  return list && list->TryShowGuide();
}

}  // namespace Corvane::hudlinks
