#pragma once
// The weekly diamonds card's lobby button (offer list slot 212), its window
// "WeeklyDiamonds/WeeklyDiamondsUI" and the window's day cells. The window
// sells the card while it is not bought; once bought it shows the days, the
// claim of today and the time to the next day. Both count down once a
// second, the first time at once, and go when the card stops being open.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"

namespace Corvane {

class WeeklyDiamondsButtonController : public MainUIScrollListButton {
 public:
  static constexpr const char* kPath = "UI/WeeklyDiamonds/WeeklyDiamondsButton";
  static WeeklyDiamondsButtonController* Create(engine::Transform* parent);

  class View : public BoundView {
   public:
    engine::Ref<engine::Button> __HolidaySaleButtonButton;
    engine::Ref<engine::Transform> BGeffectTransform, __HolidaySaleReminderTransform;
    engine::Ref<engine::Image> __SaleImageImage;
    engine::Ref<engine::Text> __TimerTextTextMesh;
    View();
  };

  std::string Key() override;
  void Awake() override;
  void Start() override;
  std::string TimerText() const;

 private:
  engine::Routine Tick();
  void UpdateTime();
  View _view;
};

class WeeklyDiamondsCellController : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/WeeklyDiamonds/WeeklyDiamondsCell";
  static WeeklyDiamondsCellController* Create(engine::Transform* parent);

  class View : public BoundView {
   public:
    engine::Ref<engine::GameObject> __SignInToday, __ReSign, __Upcoming, __Signedln;
    engine::Ref<engine::Text> TodayQuantity, UpcomingQuantity, __DateTextTextMesh;
    // Bound for the layout's look; the cell does not drive them.
    engine::Ref<engine::Toggle> ToggleToggle;
    engine::Ref<engine::Image> __BGSoonImage, __BGAfterImage;
    View();
  };

  void Awake() override;
  void Init(int day, int firstRewardId, int firstAmount);
  void Refresh();
  int Day() const { return _day; }
  // Which state group shows: "__SignInToday", "__ReSign", "__Upcoming", "__Signedln" or "".
  std::string ShownState() const;

 private:
  View _view;
  int _day = 0;
};

class WeeklyDiamondsUIController : public UIWindow {
 public:
  static constexpr const char* kPath = "WeeklyDiamonds/WeeklyDiamondsUI";
  static WeeklyDiamondsUIController* Open();
  static WeeklyDiamondsUIController* Get();

  class View : public BoundView {
   public:
    engine::Ref<engine::Button> CloseButtonButton, GetButtonButton, PurchaseButtonButton;
    engine::Ref<engine::Text> PurchasePriceText, __NumberTextTextMesh, ShowPriceText, __TimerTextTextMesh,
        __DescribeTextTextMesh;
    engine::Ref<engine::Transform> Content;
    // Bound for the layout's look; the window does not drive them.
    engine::Ref<engine::Transform> ROOTTransform, ScrollViewScrollRectViewport;
    engine::Ref<engine::ScrollRect> ScrollViewScrollRect;
    engine::Ref<engine::Button> LeftButtonButton, RightButtonButton;
    View();
  };

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Refresh();
  void OnPurchaseClick();
  void OnGetClick();
  void OnCloseClick();
  const View& view() const { return _view; }
  const std::vector<engine::Ref<WeeklyDiamondsCellController>>& Cells() const { return _cells; }
  // One countdown step (the window's timer calls it once a second).
  void UpdateTime();

 private:
  engine::Routine Tick();
  void RefreshButtons();
  View _view;
  engine::Ref<engine::Transform> _content;
  std::vector<engine::Ref<WeeklyDiamondsCellController>> _cells;
  bool _ticking = false;
};

// The generated names of the bindings.
using WeeklyDiamondsButtonView = WeeklyDiamondsButtonController::View;
using WeeklyDiamondsCellView = WeeklyDiamondsCellController::View;
using WeeklyDiamondsUIView = WeeklyDiamondsUIController::View;

}  // namespace Corvane
