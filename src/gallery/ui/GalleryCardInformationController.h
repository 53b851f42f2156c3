#pragma once
// The card information window: one card large, with its redeem offer (a
// missing card bought with fragments), its share button (an owned card) or
// its achievement's progress and a button to the level that earns it (an
// achievement card). It pages through the shelf it was opened from. Also the
// card-pack information panel, which shows a pack's description and closes
// on a press outside its board.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/input/PointerEvents.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "ui/UIWindow.h"

namespace Corvane {

namespace Config {
class CardConfig;
}

// The argument of the window; paging changes `cfg` and `indexAtControllers`.
struct GalleryCardInformationParm {
  std::shared_ptr<Config::CardConfig> cfg;
  GalleryCardCellController::Cells controllers;  // empty: none
  int indexAtControllers = -1;
};

class GalleryCardInformationController : public UIWindow {
 public:
  static constexpr const char* kPath = "Gallery/GalleryCardInformation";
  static constexpr const char* kAchievementPath = "Gallery/GalleryAchievementCardInformation";
  static constexpr double kSaveDelay = 0.6;
  static constexpr double kRedrawDelay = 3.0;

  // The achievement layout for an achievement card, else the plain one.
  static GalleryCardInformationController* Open(std::shared_ptr<Config::CardConfig> cfg,
                                                GalleryCardCellController::Cells controllers, int indexAtControllers);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;

  void Refresh(const GalleryCardInformationParm& cc);
  void OnBtnClose();
  void OnClickAchievementCostButton();
  void OnClickCostButton();
  void OnClickShare();
  void OnClickPreCard();
  void OnClickNextCard();

  GalleryCardCellController* Cell() const { return _cell.Get(); }
  const GalleryCardInformationParm& Parm() const { return _parm; }
  bool RedeemRunning() const { return exchange_.IsRunning(); }
  bool RedrawPending() const { return refresh_.IsRunning(); }

 private:
  // The restaurant of the card's room is unlocked; else the unlock notice opens.
  bool IsAvailable() const;
  engine::Routine DelayExchange();
  engine::Routine DelayRefresh();
  void SetPagingEnabled(bool enabled);

  GalleryCardInformationParm _parm;
  engine::Ref<GalleryCardCellController> _cell;
  engine::RoutineHandle exchange_;
  engine::RoutineHandle refresh_;
  bool firstFrame_ = true;
};

// Registered under the achievement layout's name; the same window.
class GalleryAchievementCardInformationController final : public GalleryCardInformationController {};

class GalleryCardInformationPanelController : public UIWindow, public engine::PointerDownHandler {
 public:
  static constexpr const char* kPath = "Gallery/GalleryCardInformationPanel";

  void PrivateAwake() override;
  // The pack (a CardBagConfig) first; the opening button second (unread).
  void OnOpenWindow(const Args& objs) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  // Whether a screen point lies on the board.
  bool OnBoard(engine::Vector2 screen) const;
};

}  // namespace Corvane
