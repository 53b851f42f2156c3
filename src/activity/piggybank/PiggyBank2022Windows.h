#pragma once
// The 2022 piggy bank's windows and lobby button: the main window (fill bar,
// price, discount block with the running step's extra diamonds and
// countdown), the last-chance window, the discount window that opens a due
// step, the guide dialog, the help window, the level-end fill window and the
// purchase reward window.
//
// A window opened by the lobby pop-up queue lets the queue go on when the
// player simply closes it; buying and the closes that lead elsewhere break
// the queue's current run. The fill window adds the won level's drop when it
// is created and hands the level's end sequence back once it is destroyed.
// Main thread only.
#include <functional>
#include <string>

#include "activity/piggybank/PiggyBank2022Model.h"
#include "activity/piggybank/PiggyWindowParts.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/BoundView.h"
#include "ui/UIWindow.h"

namespace Corvane {

class LevelCollection;
namespace Config {
class ShopConfig;
}

// The main window's children: the first edition's and the discount block.
class PiggyBank2022MainBindings : public piggyparts::MainBindings {
 public:
  engine::Ref<engine::Text> disCountAddDaimentsText, disCountValueText, disCountTimeText;
  engine::Ref<engine::GameObject> mDiscountGruopNode, disCountTimeBGNode;
  PiggyBank2022MainBindings();
};

class PiggyBank2022HelpController;
class PiggyBank2022WarningController;
class PiggyBank2022ButtonController;

// The main window; it draws itself at its start and shows the running
// discount step.
class PiggyBank2022MainUIController
    : public piggyparts::MainWindow<PiggyBank2022MainUIController, PiggyBank2022ActivityModel,
                                    PiggyBank2022MainBindings, PiggyBank2022HelpController,
                                    PiggyBank2022WarningController, PiggyBank2022ButtonController> {
 public:
  // Opens the window as a pop-up and calls SetData.
  static PiggyBank2022MainUIController* Open(bool isAuto);

  void OnOpenWindow(const Args&) override {}
  void SetData(bool isAuto, std::function<void()> next);
  void ReloadFromData();
  void OnBtnBuy();
  void OnBtnCanNotBuy();
  int ShownDiscountIndex() const { return discountIndex_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  int discountIndex_ = -1;
  int64_t discountLeftTime_ = 0;
};

class PiggyBank2022LeadController;

class PiggyBank2022WarningController
    : public piggyparts::WarningWindow<PiggyBank2022WarningController, PiggyBank2022ActivityModel,
                                       PiggyBank2022LeadController> {
 public:
  static constexpr const char* kLayout = PiggyBank2022Define::LAYOUT_WIN_WARNING;
  void OnBtnBuy() { Buy(); }
  void OnBtnClose() { Cancel(); }
};

// Announces a due discount step; loading it opens the step.
class PiggyBank2022GiveAwayController : public UIWindow {
 public:
  class Bindings : public BoundView {
   public:
    engine::Ref<engine::Button> CloseButton, HelpButton, OKButton;
    engine::Ref<engine::GameObject> mAniNode, mDiscountGruopNode, mDiscountGruopNode_Old;
    engine::Ref<engine::Text> disCountValueText, disCountTimeText, disCountValueText_Old, addDiamondsValueText,
        TimeText, HasDiamondText;
    Bindings();
  };
  static PiggyBank2022GiveAwayController* Open();
  void PrivateAwake() override;
  void ReloadFromData();
  void OnBtnClose();
  void OnBtnOK() { OnBtnClose(); }
  void OnHelpBuy();
  void OnPiggyBankButton();
  const Bindings& View() const { return view_; }
  int ShownDiscountIndex() const { return discountIndex_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine SwapBlocks();

  Bindings view_;
  float tickTime_ = 0;
  bool isInit_ = false;
  int discountIndex_ = -1;
  int64_t discountLeftTime_ = 0;
};

class PiggyBank2022LeadController
    : public piggyparts::LeadWindow<PiggyBank2022LeadController, PiggyBank2022ActivityModel> {
 public:
  enum PiggyBankLeadType { FirstOpen = 0, NewPiggyBan2022 = 1, EndWarning = 2, EndActivity = 3 };
  static constexpr const char* kLayout = PiggyBank2022Define::LAYOUT_WIN_LEAD;
  static constexpr int kNewPiggyPage = NewPiggyBan2022;
  static constexpr bool kTextOnSetData = false;
  void OnClickDialogButton() { OnTap(); }
  void CloseWindow() { Close(); }
};

class PiggyBank2022HelpController
    : public piggyparts::HelpWindow<PiggyBank2022HelpController, PiggyBank2022ActivityModel> {
 public:
  static constexpr const char* kLayout = PiggyBank2022Define::LAYOUT_WIN_HELP;
};

// The level-end fill window: a win drops only while the piggy can release
// less than its maximum, and a full piggy plays the full state.
class PiggyBank2022RewardAniController : public piggyparts::FillWindow {
 public:
  PiggyBank2022RewardAniController() : FillWindow(Arrangement::UnderRoot) {}

  // Whether a won level opens the fill window now: the event is open and
  // the first piggy bank does not take the win.
  static bool ShouldOpen();
  // Opens the window; it owns `next` from then on.
  static PiggyBank2022RewardAniController* Open(std::function<void()> next, LevelCollection* level);

 protected:
  void AddRelay(engine::GameObject& root) override;
  int Fill() override;
  int Drop() override;
  std::string PiggyId() override;
};

// Relays the fill layout's animation events from "Root" to the window.
class PiggyBank2022AnimationEvent : public piggyparts::AnimationRelay<PiggyBank2022RewardAniController> {};

// The purchase reward window.
class PiggyBank2022RewardController
    : public piggyparts::RewardWindow<PiggyBank2022RewardController, PiggyBank2022ActivityModel,
                                      PiggyBank2022ButtonController> {
 public:
  static constexpr const char* kLayout = PiggyBank2022Define::LAYOUT_WIN_REWARD;
  // The running step's extra diamonds, shown once.
  int ShownExtra();
  void OnBtnClose() { CloseAndFly(); }
};

// The lobby offer list's 2022 piggy bank button (slot 203).
class PiggyBank2022ButtonController
    : public piggyparts::LobbyButton<PiggyBank2022ButtonController, PiggyBank2022ActivityModel> {
 public:
  static constexpr auto kSlot = MainUIActivityButtonListController::ButtonType::PiggyBank2022;
  static constexpr bool kTickBelowZero = true;
  static constexpr bool kStopOnArrival = false;
  static constexpr const char* kLayout = PiggyBank2022Define::LAYOUT_BUTTON;
  static constexpr const char* kName = "PiggyBank2022ButtonController";
  void OnBtnPiggyBank2022();
  void OnTap() { OnBtnPiggyBank2022(); }
  // Report the button's showing and, once it hides, the event's end.
  void OnShown();
  void OnHidden();
};

}  // namespace Corvane
