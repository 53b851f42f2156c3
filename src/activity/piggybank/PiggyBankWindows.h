#pragma once
// The piggy bank's windows and its lobby button: the main window (fill bar,
// price, buy), the guide character's dialogue, the help and last-chance
// windows, the level-end fill window and the purchase reward window.
//
// A window opened by the lobby pop-up queue lets the queue go on when the
// player simply closes it; buying, claiming and the automatic close at the
// event's end break the queue's current run. The fill window adds the won
// level's drop when it is created and, however it goes, hands the level's
// end sequence back once it is destroyed. Main thread only.
#include <functional>
#include <string>

#include "activity/piggybank/PiggyBankActivityModel.h"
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

// Fills each "%s" and "{0}" of a text with `value`, taken literally.
std::string FillPiggyText(const std::string& text, const std::string& value);
// The main window's bar: 0.07 for a small non-empty fill, 0.6 at `rewardDown`,
// the rest of the bar from there to `needNum`.
float PiggyProgressValue(int hasProgress, int rewardDown, int needNum);
// The lobby button's bar: shown / capacity, at least 0.07 when above 0.
float PiggyButtonValue(float shown, int rewardUp);
// Flies `diamonds` diamond icons from `from` to the lobby top bar's counter
// in 1.2 s, which then shows the new total; without the lobby's top bar the
// counter is told the total at once.
void FlyDiamondsToCounter(engine::Transform* from, int diamonds);

// The main window's layout: its root's components and the six buttons and
// the bar under its animated node "PiggyBankMainUI".
class PiggyBankMainUIView : public BoundView {
 public:
  static constexpr const char* AssetPath4UIWindow = "PiggyBank/PiggyBankMainUI";
  static constexpr const char* AssetPath4Component = "UI/PiggyBank/PiggyBankMainUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> PiggyBankButtonTransform;
  engine::Ref<engine::Button> PiggyBankButtonButton;
  engine::Ref<engine::Transform> PromptButtonTransform;
  engine::Ref<engine::Button> PromptButtonButton;
  engine::Ref<engine::Transform> SliderTransform;
  engine::Ref<engine::Slider> SliderSlider;
  engine::Ref<engine::Transform> BuyButtonTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::Transform> CanNotBuyButtonTransform;
  engine::Ref<engine::Button> CanNotBuyButtonButton;
  PiggyBankMainUIView();
};

class PiggyBankHelpController;
class PiggyBankWarningController;
class PiggyBankButtonController;

// The main window; it draws itself once bound and opens the guide's
// dialogue once it is on screen.
class PiggyBankMainUIController
    : public piggyparts::MainWindow<PiggyBankMainUIController, PiggyBankActivityModel, piggyparts::MainBindings,
                                    PiggyBankHelpController, PiggyBankWarningController, PiggyBankButtonController> {
 public:
  // Opens the window as a pop-up and sends its analytics; `isAuto` for the lobby queue.
  static PiggyBankMainUIController* Open(bool isAuto, std::function<void()> next = {});

  void OnBound() { ReloadFromData(); }
  void OnOpenWindow(const Args&) override;
  void SetData(bool isAuto, std::function<void()> next);
  void ReloadFromData();
  void OnBtnBuy();
  void OnBtnCanNotBuy();

 protected:
  void Update() override;

 private:
  bool leadDue_ = false;
};

class PiggyBankLeadController : public piggyparts::LeadWindow<PiggyBankLeadController, PiggyBankActivityModel> {
 public:
  enum PiggyBankLeadType { FirstOpen = 0, NewPiggyBank = 1, EndWarning = 2, EndActivity = 3 };
  static constexpr const char* kLayout = PiggyBankActivityModel::kLeadPath;
  static constexpr int kNewPiggyPage = NewPiggyBank;
  static constexpr bool kTextOnSetData = true;
  // Reports a new piggy's page.
  void OnPage();
};

class PiggyBankHelpController : public piggyparts::HelpWindow<PiggyBankHelpController, PiggyBankActivityModel> {
 public:
  static constexpr const char* kLayout = PiggyBankActivityModel::kHelpPath;
  // Reports the help's opening.
  void OnBound();
};

// The last-chance window; it reports its opening, the buy and the cancel.
class PiggyBankWarningController
    : public piggyparts::WarningWindow<PiggyBankWarningController, PiggyBankActivityModel, PiggyBankLeadController> {
 public:
  static constexpr const char* kLayout = PiggyBankActivityModel::kWarningPath;
  void CanNotBuy() {}
  void OnBuy() { Buy(); }
  void OnCancel() { Cancel(); }
  void OnBound();
  void OnBuying();
  void OnCancelling();
};

// The level-end fill window: every win it is opened for drops into the piggy.
class PiggyBankRewardAniController : public piggyparts::FillWindow {
 public:
  PiggyBankRewardAniController() : FillWindow(Arrangement::UnderRoot) {}

  // Opens the window over the level-completed window; it owns `next` from then on.
  static PiggyBankRewardAniController* Open(std::function<void()> next, LevelCollection* level);
  // Whether a won level opens the fill window now.
  static bool ShouldOpen();

 protected:
  explicit PiggyBankRewardAniController(Arrangement arrangement) : FillWindow(arrangement) {}
  void AddRelay(engine::GameObject& root) override;
  int Fill() override;
  int Drop() override;
  std::string PiggyId() override;
};

// The fill window of a layout that keeps its text, icon and animator on the
// window object itself ("PiggyBank/PiggyBankRewardAniActivity"); its
// animation events reach the window without a relay.
class PiggyBankRewardAniActivityController : public PiggyBankRewardAniController {
 public:
  static constexpr const char* kLayout = "PiggyBank/PiggyBankRewardAniActivity";
  PiggyBankRewardAniActivityController() : PiggyBankRewardAniController(Arrangement::OnWindow) {}
};

// Relays the fill layout's animation events from "Root" to the window.
class PiggyBankAnimationEvent : public piggyparts::AnimationRelay<PiggyBankRewardAniController> {};

// The purchase reward window.
class PiggyBankRewardController
    : public piggyparts::RewardWindow<PiggyBankRewardController, PiggyBankActivityModel, PiggyBankButtonController> {
 public:
  static constexpr const char* kLayout = PiggyBankActivityModel::kRewardPath;
  void OnButton() { CloseAndFly(); }
};

// The lobby offer list's piggy bank button.
class PiggyBankButtonController
    : public piggyparts::LobbyButton<PiggyBankButtonController, PiggyBankActivityModel> {
 public:
  static constexpr auto kSlot = MainUIActivityButtonListController::ButtonType::PiggyBank;
  static constexpr bool kTickBelowZero = false;
  static constexpr bool kStopOnArrival = true;
  static constexpr const char* kLayout = PiggyBankActivityModel::kButtonLayout;
  static constexpr const char* kName = "PiggyBankButtonController";
  void OnBtnPiggyBank();
  void OnTap() { OnBtnPiggyBank(); }
  // Reports the button's showing.
  void OnShown();

  // Kept with the button's state; nothing reads it.
  bool SentCollectionBI = false;
};

}  // namespace Corvane
