/*
 * Connects the lobby pop-up queue to the main window and to the lobby's own models. The queue gets
 * one links object that turns a plain window pointer into the buttons and icons it needs, and a
 * set of named checks that it can call. A registered check returns true when its feature reports a
 * pop-up or its window opened, and false otherwise.
 */
#include "lobby/main/LobbyQueueHooks.h"

#include "economy/LobbyFeatureChecks.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/bonus/DailyBonusModel.h"
#include "lobby/bonus/ReturnBonusModel.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIController.h"
#include "lobby/main/TopUIController.h"
#include "lobby/news/NewEventController.h"
#include "lobby/news/NewEventModel.h"
#include "lobby/support/RateUsModel.h"
#include "ui/UIManager.h"
#include "ui/views/MainUIView.h"
#include "world/checks/HudLinks.h"
#include "world/checks/WorldCheckModel.h"

namespace Corvane {

namespace {

// Holds no state: each call works from the window it is passed. A null window, a window of another
// type or a missing child gives null, false or no action, so callers must be ready for a null
// result.
class MainUIHudLinks final : public ILobbyMainWindowLinks {
 public:
  UIWindow* Window() override { return MainUIController::GetUIWindow(); }

  engine::Transform* CoinImage(UIWindow* window) override {
    TopUIController* bar = TopBar(window);
    engine::Image* image = bar ? bar->CoinImage.Get() : nullptr;
    return image ? image->transform() : nullptr;
  }

  engine::Transform* DiamondIcon(UIWindow* window) override {
    TopUIController* bar = TopBar(window);
    engine::Image* image = bar ? bar->DiamondIcon.Get() : nullptr;
    return image ? image->transform() : nullptr;
  }

  engine::GameObject* PlayButton(UIWindow* window) override {
    MainUIController* hud = Hud(window);
    engine::Button* button = hud ? hud->PlayButton.Get() : nullptr;
    return button ? button->gameObject() : nullptr;
  }

  // Presses the button itself rather than calling the click handler, so whatever listens to the
  // button takes part.
  void PressPlay(UIWindow* window) override {
    MainUIController* hud = Hud(window);
    if (engine::Button* button = hud ? hud->PlayButton.Get() : nullptr) button->Press();
  }

  engine::GameObject* ShopRoot(UIWindow* window) override {
    MainUIController* hud = Hud(window);
    engine::Transform* shop = hud ? hud->View().__ShopRootTransform.Get() : nullptr;
    return shop ? shop->gameObject() : nullptr;
  }

  void OpenShop(UIWindow* window) override {
    if (MainUIController* hud = Hud(window)) hud->OnClickShopBtn();
  }

  engine::RectTransform* GalleryButton(UIWindow* window) override {
    MainUIController* hud = Hud(window);
    engine::Transform* button = hud ? hud->View().GalleryButtonTransform.Get() : nullptr;
    return button ? button->gameObject()->rectTransform() : nullptr;
  }

  void PressGallery(UIWindow* window) override {
    MainUIController* hud = Hud(window);
    if (engine::Button* button = hud ? hud->View().GalleryButtonButton.Get() : nullptr) button->Press();
  }

  bool TryShowActivityListGuide(UIWindow* window) override {
    MainUIController* hud = Hud(window);
    auto* list = hud ? hud->MainUIActivityButtonListController.Get() : nullptr;
    return list && list->TryShowGuide();
  }

  bool TryShowCommonListGuide(UIWindow* window) override {
    MainUIController* hud = Hud(window);
    auto* list = hud ? hud->MainUICommonButtonListController.Get() : nullptr;
    return list && list->TryShowGuide();
  }

 private:
  // dynamic_cast gives null both for a null pointer and for a window that is not the main one,
  // which is why the callers need only one test.
  static MainUIController* Hud(UIWindow* window) { return dynamic_cast<MainUIController*>(window); }
  static TopUIController* TopBar(UIWindow* window) {
    MainUIController* hud = Hud(window);
    return hud ? hud->TopUIController.Get() : nullptr;
  }
};

}  // namespace

void InstallLobbyQueueHooks() {
  // Static because SetLinks receives its address, which must stay valid after this function
  // returns. Each later call passes the same object again.
  static MainUIHudLinks links;
  hudlinks::SetLinks(&links);

  // This hook only runs the return bonus's check and reports nothing back; the registered check
  // below is the one whose result the queue sees.
  WorldCheckModel::SetReturnBonusCheck([] { ReturnBonusModel::Instance()->CheckReturnBonus(); });
  LobbyFeatureChecks::Register("CheckReturnBonus", [] { return ReturnBonusModel::Instance()->TryPopReturnBonus(); });
  LobbyFeatureChecks::Register("CheckDailyBonus", [] { return DailyBonusModel::Instance()->CheckDailyBonus(); });
  LobbyFeatureChecks::Register("CheckNewEvent", [] {
    auto* news = NewEventModel::Instance();
    // The news window needs its picture, so while the picture is absent the check answers false
    // and opens nothing.
    if (!news->GetOpenState() || !news->wwwImage) return false;
    return UIManager::Instance()->OpenWindow<NewEventController>(NewEventController::kPath, UIWindowType::Normal) !=
           nullptr;
  });
  LobbyFeatureChecks::Register("CheckRateLikeBind", [] {
    auto& rate = RateUsModel::Instance();
    // The prompt is tried only when the first test passes, and the check is true only if the
    // prompt then reports success.
    return rate.ShouldPopUpRateUs() && rate.PopUpRateUs();
  });
}

}  // namespace Corvane
