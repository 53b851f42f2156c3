#pragma once
// The month card's windows ("MonthCard/..."), its two lobby buttons and the
// point widget that creates them. Countdowns refresh once a second, the
// first time at once. Windows opened by the lobby queue close with "queue
// goes on" from their close buttons and "queue stops" from buttons that lead
// into an action. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "activity/monthcard/MonthCardConfig.h"
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/BoundView.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace Corvane {

using Config::MonthCardRewardConfig;
using MonthCardRewards = std::map<int, int>;

// "MonthCard/MonthCardBuy": the price, the sale tag, the time left to buy,
// the reward preview and the purchase.
class MonthCardBuyController : public UIWindow {
 public:
  static constexpr const char* kPath = "MonthCard/MonthCardBuy";
  static MonthCardBuyController* Open();

  class View : public BoundView {
   public:
    engine::Ref<engine::Button> CloseButtonButton, ButtonHelpButton, PriceButtonButton;
    engine::Ref<engine::Text> __TimerTextTextMesh, SaleText;
    View();
  };

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnPurchaseClick();
  void OnCloseClick();
  void OnHelpCLick();
  const View& view() const { return _view; }

 private:
  engine::Routine Tick();
  void UpdateTime();
  View _view;
  engine::Ref<engine::Text> _priceText;
  bool _ticking = false;
};

// One day of the sign-in window. Its toggle joins the day group's toggle
// group, so exactly one day shows selected and a tap on it keeps it.
class MonthCardSignInCellController : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/MonthCard/MonthCardSignInCell";
  static MonthCardSignInCellController* Create(engine::Transform* parent);

  class View : public BoundView {
   public:
    engine::Ref<engine::Toggle> ToggleToggle;
    engine::Ref<engine::GameObject> __SignInToday, __ReSign, __Upcoming, __SignedIn;
    engine::Ref<engine::Image> TodayIcon, ReSignIcon, UpcomingIcon, SignedInIcon;
    engine::Ref<engine::Text> TodayQuantity, ReSignQuantity, UpcomingQuantity, __DateTextTextMesh;
    engine::Ref<engine::Text> __TipsTextTextMesh;  // the re-sign group's note
    View();
  };

  void Awake() override;
  void Init(const Config::MonthCardRewardConfig& config);
  void Refresh();
  void Select(bool on);
  void FlyReward();
  // The day's reward row (a copy: a reloaded table does not reach an open cell).
  const Config::MonthCardRewardConfig& MonthCardRewardConfig() const { return _monthCardRewardConfig; }
  int Day() const { return _monthCardRewardConfig.Day(); }
  const View& view() const { return _view; }

 private:
  void OnValuChanged(bool value);
  View _view;
  Config::MonthCardRewardConfig _monthCardRewardConfig;
};

// "MonthCard/MonthCardSignIn": the card's main window.
class MonthCardSignInController : public UIWindow {
 public:
  static constexpr const char* kPath = "MonthCard/MonthCardSignIn";
  static MonthCardSignInController* Open();
  static MonthCardSignInController* GetUIWindow();

  class View : public CodeGenView {
   public:
    engine::Ref<engine::Text> __DescriptionTextTextMesh, __TimerTextTextMesh, __QuantityTextTextMesh,
        __ProgressTextTextMesh;
    engine::Ref<engine::Transform> __MonthCardDateGroupTransform;
    engine::Ref<engine::Button> ReSignButtonButton, __SignedInButtonButton, __UpcomingButtonButton,
        __SignInTodayButtonButton, OneTimeReSignButtonButton, GetButtonButton, ClaimButtonButton, CloseButtonButton,
        HelpButtonButton;
    engine::Ref<engine::Slider> ProgressBarSlider;
    engine::Ref<engine::Animator> Animator;
    View();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void Refresh();
  void RefreshAllCells();
  void SelectDay(int day);

  void OnSignInClick();
  void OnResignInClick();
  void OnResignInAllClick();
  void OnGetGiftClick();
  void OnHelpClick();
  void OnCloseClick();

  int SelectedDay() const { return _selectedDay; }
  const View& view() const { return _view; }
  const std::vector<engine::Ref<MonthCardSignInCellController>>& Cells() const { return _cells; }

 private:
  engine::Routine Tick();
  void UpdateTime();
  void FlyReward(int day);
  View _view;
  std::vector<engine::Ref<MonthCardSignInCellController>> _cells;
  int _selectedDay = -1;
  int _giftSoundId = -1;
  int currentDay = -1;
  bool _ticking = false;
};

// One reward of the re-sign reminder.
class MonthCardRemindReSignCellController : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/MonthCard/MonthCardRemindReSignCell";
  static MonthCardRemindReSignCellController* Create(engine::Transform* parent);

  class View : public BoundView {
   public:
    engine::Ref<engine::Image> __IconImage;
    engine::Ref<engine::Text> __QuantityTextTextMesh;
    View();
  };

  void Awake() override;
  void Init(int rewardType, int num);
  std::string QuantityText() const;

 private:
  View _view;
};

// "MonthCard/MonthCardRemindReSign": the card's reward preview (purchase
// mode) or the missed days with their summed cost (re-sign mode).
class MonthCardRemindReSignController : public UIWindow {
 public:
  static constexpr const char* kPath = "MonthCard/MonthCardRemindReSign";
  static MonthCardRemindReSignController* Open();

  class View : public BoundView {
   public:
    engine::Ref<engine::Text> __TitleTextTextMesh, TimerDescription, __TimerTextTextMesh, Description,
        PreviewDescription, __QuantityTextTextMesh;
    engine::Ref<engine::Button> CloseButtonButton, GiveUpButtonButton, OneTimeReSignButtonButton,
        ConfirmButtonButton;
    engine::Ref<engine::Transform> Content, BottomGroup, ConfirmGroup;
    View();
  };

  void PrivateAwake() override;
  void InitForPurchase(const MonthCardRewards& rewards);
  void InitForResign(const MonthCardRewards& rewards);
  void OnResignAllClick();
  void OnGiveUpClick();
  void OnCloseClick();
  const View& view() const { return _view; }
  const std::vector<engine::Ref<MonthCardRemindReSignCellController>>& Cells() const { return _cells; }

 private:
  engine::Routine Tick(bool purchase);
  void BuildCells(const MonthCardRewards& rewards);
  View _view;
  std::vector<engine::Ref<MonthCardRemindReSignCellController>> _cells;
  bool _ticking = false;
};

// One reward of the final gift; flies it when the window goes.
class MonthCardSignInGiftRewardCellController : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/MonthCard/MonthCardSignInGiftRewardCell";
  static MonthCardSignInGiftRewardCellController* Create(engine::Transform* parent);

  class View : public BoundView {
   public:
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Image> IconImage;
    View();
  };

  void Awake() override;
  void Init(int rewardType, int num);
  void OnDestroy() override;
  std::string QuantityText() const;

 private:
  View _view;
  int _rewardId = 0;
  int _rewardType = 0;
  int _num = 0;
};

struct MonthCardSignInGiftRewardAnimationName {
  static constexpr const char* Reward = "Reward";
};

// A pop-up window at Self::kPath whose close waits for the end of its
// opening clip (none to wait for when the layout has no animation); the
// edition's clip end sets _canClose.
template <class Self>
class MonthCardClipWindow : public UIWindow {
 public:
  static Self* Open();
  void OnOpenWindow(const Args& objs) override;
  void OnCloseClick();

 protected:
  bool _canClose = false;
};

// "MonthCard/MonthCardSignInGiftReward": the final reward; closable once its
// animation calls end() (at once when the layout has no animation).
class MonthCardSignInGiftRewardController : public MonthCardClipWindow<MonthCardSignInGiftRewardController> {
 public:
  static constexpr const char* kPath = "MonthCard/MonthCardSignInGiftReward";

  class View : public BoundView {
   public:
    engine::Ref<engine::Button> ConfirmButtonButton;
    engine::Ref<engine::Transform> RewardsContent;
    View();
  };

  void PrivateAwake() override;
  void Init(const MonthCardRewards& rewards);
  void end() { _canClose = true; }
  const std::vector<engine::Ref<MonthCardSignInGiftRewardCellController>>& Cells() const { return _cells; }

 private:
  View _view;
  std::vector<engine::Ref<MonthCardSignInGiftRewardCellController>> _cells;
};

// "MonthCard/MonthCardSignInHelp": a tap anywhere closes it once its
// animation finished (at once when the layout has no animation).
class MonthCardSignInHelpController : public MonthCardClipWindow<MonthCardSignInHelpController> {
 public:
  static constexpr const char* kPath = "MonthCard/MonthCardSignInHelp";

  class View : public BoundView {
   public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Transform> ROOTTransform;
    View();
  };

  void PrivateAwake() override;
  void OnAnimationFinished() { _canClose = true; }

 private:
  View _view;
};

// What the card's two lobby buttons `Derived` share: once a second for the
// object's life, also while it is deactivated (hosted on the UI root when
// there is one, so a deactivated button still asks the list to drop it), the
// button shows its period's state (`ShowInPeriod()`) while `InPeriod()`
// holds, else it hides and asks the lobby's list to drop its slot (`kSlot`);
// an event update hides it once out of its period. Defined for both buttons
// in MonthCardWindows.cpp.
template <class Derived>
class MonthCardButton : public MainUIScrollListButton {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static engine::Routine Tick(engine::Ref<Derived> self);
  void UpdateTime();
  void OnActivityUpdate();
  uint64_t _listener = 0;
};

// "UI/MonthCard/MonthCardBuyButton" in the lobby's event list (201).
class MonthCardBuyButtonController : public MonthCardButton<MonthCardBuyButtonController> {
 public:
  static constexpr const char* kPath = "UI/MonthCard/MonthCardBuyButton";
  static constexpr auto kSlot = MainUICommonButtonListController::ButtonType::MonthCardBuy;
  static MonthCardBuyButtonController* Create(engine::Transform* parent);

  class View : public BoundView {
   public:
    engine::Ref<engine::RectTransform> RectTransform;  // ""
    engine::Ref<engine::Animator> Animator;            // ""
    engine::Ref<engine::Transform> RootTransform;      // "Root"
    engine::Ref<engine::Button> RootButton;
    engine::Ref<engine::Transform> __TimerTextTransform;
    engine::Ref<engine::RectTransform> __TimerTextRectTransform;
    engine::Ref<engine::Text> __TimerTextTextMesh;
    engine::Ref<engine::GameObject> Reminder;
    View();
  };

  std::string Key() override;
  void Awake() override;

 private:
  friend class MonthCardButton<MonthCardBuyButtonController>;
  // The purchase period; its time left on the button.
  static bool InPeriod();
  void ShowInPeriod();
  View _view;
};

// "UI/MonthCard/MonthCardSignInButton" in the lobby's event list (202).
class MonthCardSignInButtonController : public MonthCardButton<MonthCardSignInButtonController> {
 public:
  static constexpr const char* kPath = "UI/MonthCard/MonthCardSignInButton";
  static constexpr auto kSlot = MainUICommonButtonListController::ButtonType::MonthCardSignIn;
  static MonthCardSignInButtonController* Create(engine::Transform* parent);

  class View : public BoundView {
   public:
    engine::Ref<engine::RectTransform> RectTransform;  // ""
    engine::Ref<engine::Transform> RootTransform;      // "Root"
    engine::Ref<engine::Button> RootButton;
    engine::Ref<engine::GameObject> Reminder;
    View();
  };

  std::string Key() override;
  bool IsTop() override;
  void Awake() override;
  bool ReminderShown() const;

 private:
  friend class MonthCardButton<MonthCardSignInButtonController>;
  // The sign-in period or the cache days after it; the reminder while a
  // reward waits.
  static bool InPeriod();
  void ShowInPeriod();
  View _view;
};

// A lobby object that holds the card's two buttons under itself; while the
// lobby main window holds its event list, it holds that list's two buttons.
class MonthCardPointController : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void ReloadFromData();
  MonthCardSignInButtonController* SignInButton() const { return _monthCardSignInButtonController.Get(); }
  MonthCardBuyButtonController* BuyButton() const { return _monthCardBuyButtonController.Get(); }

 private:
  engine::Ref<MonthCardSignInButtonController> _monthCardSignInButtonController;
  engine::Ref<MonthCardBuyButtonController> _monthCardBuyButtonController;
  uint64_t _updateListener = 0;
  uint64_t _downloadListener = 0;
};

// The bindings of the card's one-page layout ("MonthCard/MonthCard") and its
// day cell ("MonthCard/MonthCardCell"); no window of the card opens that
// layout, so nothing but the bindings exist for it.
class MonthCardCellView : public BoundView {
 public:
  static constexpr const char* kWindowName = "MonthCard/MonthCardCell";
  static constexpr const char* kPath = "UI/MonthCard/MonthCardCell";
  engine::Ref<engine::Toggle> ToggleToggle;
  engine::Ref<engine::GameObject> __CanCheckIn, __Expired, __Normal, __Finished;
  engine::Ref<engine::Image> CanCheckInIcon, ExpiredIcon, NormalIcon, FinishedIcon;
  engine::Ref<engine::Text> CanCheckInDate, ExpiredDate, NormalDate, FinishedDate;
  engine::Ref<engine::Text> CanCheckInQuantity, ExpiredQuantity, NormalQuantity, ExpiredTips;
  MonthCardCellView();
};

class MonthCardView : public CodeGenView {
 public:
  static constexpr const char* kWindowName = "MonthCard/MonthCard";
  static constexpr const char* kPath = "UI/MonthCard/MonthCard";
  engine::Ref<engine::Button> HelpButtonButton;
  engine::Ref<engine::Transform> MonthCardCellTransform;
  // Bound with this view, in place (its position kept).
  Corvane::MonthCardCellView MonthCardCellView;
  MonthCardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The generated names of the windows' bindings.
using MonthCardBuyView = MonthCardBuyController::View;
using MonthCardSignInView = MonthCardSignInController::View;
using MonthCardSignInCellView = MonthCardSignInCellController::View;
using MonthCardRemindReSignView = MonthCardRemindReSignController::View;
using MonthCardRemindReSignCellView = MonthCardRemindReSignCellController::View;
using MonthCardSignInGiftRewardView = MonthCardSignInGiftRewardController::View;
using MonthCardSignInGiftRewardCellView = MonthCardSignInGiftRewardCellController::View;
using MonthCardSignInHelpView = MonthCardSignInHelpController::View;
using MonthCardBuyButtonView = MonthCardBuyButtonController::View;
using MonthCardSignInButtonView = MonthCardSignInButtonController::View;

}  // namespace Corvane
