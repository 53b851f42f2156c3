/*
 * Pairs each layout with a controller that holds its bindings by value in view_ and draws through
 * them. The six windows are entered through a static Open, while the button and the reward cell
 * are built by Create under a parent the caller supplies. The button, the main window and the help
 * window override Update and keep a tick timer for their countdowns. The animation window is
 * driven from outside, by a relay component that hands animation events to it, and the reward
 * window is filled from a shop configuration and a piggy id. View() accessors return references
 * into the controller, so they last only as long as it does.
 */
#pragma once
// The legend raid's screens: the lobby button that takes the piggy button's
// slot while a raid runs, the raid's main window (price, gifts, countdown),
// its help, the raid-start animation window and the purchase reward window
// with its cells. Windows open from the theme folder of the event's
// configuration ("LegendPiggyBank/<theme>/"), templates from
// "UI/LegendPiggyBank/<theme>/". Main thread only.
//
// Each layout's binding is named <layout>View (aliases at the end). Their
// asset paths name the default theme folder; the controllers open the
// event's own theme through the model's paths instead.
#include <array>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/BoundView.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class SliderProgressAnimation;

// Declared at global scope on purpose: inside Corvane the same line would introduce a different,
// unrelated type, and OnRaidState would no longer match handlers that take the global one.
class BaseEvent;

namespace Corvane {

namespace Config {
// Only passed by reference here, so a forward declaration is enough; a source that reads its
// fields must include the full definition.
class ShopConfig;
}

// "hh:mm:ss" under five minutes switches the button to its ending timer.
bool LegendRaidEndingSoon(int64_t leftMs);

class LegendPiggyBankButtonController : public MainUIScrollListButton {
 public:
  // Public so that View() callers and the alias at the end of the file can name it.
  class Bindings : public BoundView {
   public:
    // The component path is the window path with "UI/" in front. This holds for every pair in this
    // file, so renaming a layout means changing both strings together.
    static constexpr const char* AssetPath4UIWindow = "LegendPiggyBank/Golden/LegendPiggyBankButton";
    static constexpr const char* AssetPath4Component = "UI/LegendPiggyBank/Golden/LegendPiggyBankButton";
    // Field names join the child's name and a component suffix: PiggyBankButtonButton is the
    // Button on the child PiggyBankButton, and SliderSlider the Slider on the child Slider.
    engine::Ref<engine::Button> PiggyBankButtonButton;
    // The member has the same name as its type, so the declarations after it need the engine::
    // qualifier; a bare RectTransform in this class would find the member.
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Animator> Animation;  // the root's animation
    engine::Ref<engine::Transform> PiggyBankButtonTransform, SliderTransform, __TimerTextTransform, __TimerTextEndTransform;
    engine::Ref<engine::RectTransform> __NormalStateRectTransform, __ExtraStateRectTransform, __TimerTextRectTransform,
        __TimerTextEndRectTransform;
    engine::Ref<engine::Transform> __NormalStateTransform, __ExtraStateTransform;
    engine::Ref<engine::Slider> SliderSlider;
    // The suffix TextMesh stands on fields typed engine::Text: __TimerTextTextMesh is the text of
    // the child __TimerText, and __TimerTextEndTextMesh that of __TimerTextEnd.
    engine::Ref<engine::Text> __TimerTextTextMesh, __TimerTextEndTextMesh;
    // Does not follow the child-plus-suffix pattern, so the name alone does not lead to the object
    // it is bound to.
    engine::Ref<engine::Text> ScheduleText;  // the slider's own text
    Bindings();
  };
  // None unless a raid runs on the current piggy.
  static LegendPiggyBankButtonController* Create(engine::Transform* parent);

  std::string Key() override;
  bool IsTop() override;
  void Refresh();
  void RedrawRaidState();
  // LegendRaidEndingSoon takes milliseconds, so five minutes is 300,000 there; a time held in
  // seconds has to be multiplied by 1000 first.
  void UpdateTime();
  const Bindings& View() const { return view_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Handler for raid state events. It is a member function, so its registration must not outlive
  // the button.
  void OnRaidState(BaseEvent&);
  Bindings view_;
  float tickTime_ = 0;
  // Has to agree with whether OnRaidState is registered, so that teardown removes exactly what was
  // added.
  bool listening_ = false;
};

// One extra gift of the raid window, bound below its group object, which
// keeps its place.
class LegendPiggyBankMainUIExtraGiftGroupView : public BoundPartView {
 public:
  // One child appears under several types: the icon as Transform, RectTransform and Image. They
  // all refer to the same object, so moving or hiding it through one shows through the others.
  engine::Ref<engine::Transform> __IconImageTransform, __NumTextTransform, __MoreTextTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform, __NumTextRectTransform, __MoreTextRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Text> __NumTextTextMesh, __MoreTextTextMesh;
  LegendPiggyBankMainUIExtraGiftGroupView();
};

class LegendPiggyBankMainUIController : public UIWindow {
 public:
  // The only bindings here that override FindChildren, because they contain further views that
  // have to be bound in a second step.
  class Bindings : public CodeGenView {
   public:
    static constexpr const char* AssetPath4UIWindow = "LegendPiggyBank/Golden/LegendPiggyBankMainUI";
    static constexpr const char* AssetPath4Component = "UI/LegendPiggyBank/Golden/LegendPiggyBankMainUI";
    engine::Ref<engine::Button> CloseButtonButton, PromptButtonButton, BuyButtonButton, CanNotBuyButtonButton;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Transform> CloseButtonTransform, PromptButtonTransform, BuyButtonTransform, CanNotBuyButtonTransform;
    engine::Ref<engine::Transform> __TimerTextTransform, __NumberTextTransform, __MoreTextTransform, __IconImageTransform,
        __NumTextTransform, __BuyTextTransform;
    engine::Ref<engine::RectTransform> __TimerTextRectTransform, __NumberTextRectTransform, __MoreTextRectTransform,
        __IconImageRectTransform, __NumTextRectTransform, __BuyTextRectTransform;
    engine::Ref<engine::Text> __TimerTextTextMesh, __NumberTextTextMesh, __MoreTextTextMesh;
    engine::Ref<engine::Image> __IconImageImage;  // the first gift's
    engine::Ref<engine::Text> __NumTextTextMesh;  // the first gift's
    // These must be bound before the four views below, since each view looks for its children
    // under its own group object.
    engine::Ref<engine::Transform> xxExtraGiftGroup1Transform, xxExtraGiftGroup2Transform,
        xxExtraGiftGroup3Transform, xxExtraGiftGroup4Transform;
    LegendPiggyBankMainUIExtraGiftGroupView xxExtraGiftGroup1View, xxExtraGiftGroup2View, xxExtraGiftGroup3View,
        xxExtraGiftGroup4View;
    engine::Ref<engine::Text> __BuyTextText;
    Bindings();
    // Binds the window's children, then each gift group below its object;
    // false when either lacks a child.
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static LegendPiggyBankMainUIController* Open();
  // Takes no window pointer, so callers need not keep the result of Open to close the window
  // later.
  static void Close();

  void PrivateAwake() override;
  // The opening arguments arrive only here; PrivateAwake has none, so anything that depends on
  // them cannot be done there.
  void OnOpenWindow(const Args&) override;
  void UpdateTime();
  const Bindings& View() const { return view_; }
  // The extra gift groups, 1 to 4.
  const std::array<LegendPiggyBankMainUIExtraGiftGroupView*, 4>& GiftGroups() const { return _giftGroup; }

 protected:
  void Update() override;

 private:
  Bindings view_;
  // Points at the four group views inside view_, in order: the window's own icon and number show
  // gift 1, so gift 2 belongs to group 1 at index 0 and gift 5 to group 4 at index 3. The entries
  // are null until filled. Copying the controller would leave the copy pointing into the
  // original's view_.
  std::array<LegendPiggyBankMainUIExtraGiftGroupView*, 4> _giftGroup{};
  float tickTime_ = 0;
};

class LegendPiggyBankHelpController : public UIWindow {
 public:
  class Bindings : public BoundView {
   public:
    static constexpr const char* AssetPath4UIWindow = "LegendPiggyBank/Golden/LegendPiggyBankHelp";
    static constexpr const char* AssetPath4Component = "UI/LegendPiggyBank/Golden/LegendPiggyBankHelp";
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Transform> __TimerTextTransform;
    engine::Ref<engine::RectTransform> __TimerTextRectTransform;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> __TimerTextTextMesh;
    Bindings();
  };
  static LegendPiggyBankHelpController* Open();
  void PrivateAwake() override;

 protected:
  // There is no separate UpdateTime as in the main window, so the countdown text is refreshed from
  // here.
  void Update() override;

 private:
  Bindings view_;
  float tickTime_ = 0;
};

// The raid's chef dialog ("LegendPiggyBankLead"): a tap anywhere closes it.
class LegendPiggyBankLeadController : public UIWindow {
 public:
  class Bindings : public BoundView {
   public:
    static constexpr const char* AssetPath4UIWindow = "LegendPiggyBank/Golden/LegendPiggyBankLead";
    static constexpr const char* AssetPath4Component = "UI/LegendPiggyBank/Golden/LegendPiggyBankLead";
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Animator> Animator;
    Bindings();
  };
  static LegendPiggyBankLeadController* Open();
  void PrivateAwake() override;
  const Bindings& View() const { return view_; }

 private:
  Bindings view_;
};

// The raid's last call ("LegendPiggyBankWarning"): buy the raided piggy now,
// or close and let the lobby queue go on.
class LegendPiggyBankWarningController : public UIWindow {
 public:
  class Bindings : public BoundView {
   public:
    static constexpr const char* AssetPath4UIWindow = "LegendPiggyBank/Golden/LegendPiggyBankWarning";
    static constexpr const char* AssetPath4Component = "UI/LegendPiggyBank/Golden/LegendPiggyBankWarning";
    engine::Ref<engine::Button> CancelButtonButton, BuyButtonButton;
    engine::Ref<engine::Text> BuyText;
    Bindings();
  };
  static LegendPiggyBankWarningController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args&) override;
  // Public like OnCancel, so either choice can also be made from code without a click on its
  // button.
  void OnBuy();
  void OnCancel();
  const Bindings& View() const { return view_; }

 private:
  Bindings view_;
};

class LegendPiggyBankRewardAniController : public UIWindow {
 public:
  class Bindings : public BoundView {
   public:
    // Names the Princess folder where the seven other layouts name Golden, so the folder in one
    // constant cannot be assumed for another.
    static constexpr const char* AssetPath4UIWindow = "LegendPiggyBank/Princess/LegendPiggyBankRewardAni";
    static constexpr const char* AssetPath4Component = "UI/LegendPiggyBank/Princess/LegendPiggyBankRewardAni";
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::RectTransform> __ExtraStateRectTransform, __ProgressBarRectTransform;
    engine::Ref<engine::Transform> __ProgressBarTransform;
    engine::Ref<engine::Transform> __ExtraStateTransform;
    engine::Ref<engine::Slider> __ProgressBarSlider;
    Bindings();
  };
  static LegendPiggyBankRewardAniController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args&) override;
  void OnAnimationCollectionPlaySound();
  // Public because the relay on the root object calls it through its parent reference; the closing
  // steps are in FinishSequence.
  void OnAnimationCollectionFinish();

 private:
  // A routine can run across several frames and works on this window's members, so the window must
  // stay alive until it ends.
  engine::Routine FinishSequence();
  Bindings view_;
  engine::Ref<SliderProgressAnimation> progress_;  // on "__ProgressBar"
  // Distinguishes the first finish from a repeated one, so that the closing steps are not started
  // twice.
  bool finishing_ = false;
};

// Relays the animation window's events from its root object.
class LegendPiggyBankRewardAniEventController : public engine::Behaviour {
 public:
  // Must be set before the animation raises its first event, since the relay has no other way to
  // reach the window.
  engine::Ref<LegendPiggyBankRewardAniController> parent;
  void OnAnimationCollectionPlaySound();
  void OnAnimationCollectionFinish();
};

class LegendPiggyBankRewardController : public UIWindow {
 public:
  class Bindings : public BoundView {
   public:
    static constexpr const char* AssetPath4UIWindow = "LegendPiggyBank/Golden/LegendPiggyBankReward";
    static constexpr const char* AssetPath4Component = "UI/LegendPiggyBank/Golden/LegendPiggyBankReward";
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Transform> RewardButtonTransform;
    engine::Ref<engine::RectTransform> __RewardContentRectTransform;
    engine::Ref<engine::Button> RewardButtonButton;
    engine::Ref<engine::Transform> __RewardContentTransform;  // the cells' parent
    Bindings();
  };
  // The window's own fields keep the shop id and the list of rewards but no reference to the
  // configuration and no piggy id, so whatever else is needed from either has to be taken during
  // Init.
  static LegendPiggyBankRewardController* Open(const Config::ShopConfig& shopConfig, int piggyId);
  void PrivateAwake() override;
  void OnOpenWindow(const Args&) override;
  void Init(const Config::ShopConfig& shopConfig, int piggyId);
  // The cells' (reward id, amount), in order.
  const std::vector<std::pair<int, int>>& Shown() const { return shown_; }

 private:
  void OnClose();
  Bindings view_;
  int shopId_ = 0;
  // Must gain one entry per cell, in the order the cells are created, or Shown() stops matching
  // the screen. Both halves are int, so a swapped pair compiles unnoticed: {7, 500} means 500 of
  // reward 7, the same order as the cell's Init.
  std::vector<std::pair<int, int>> shown_;
};

// A plain behaviour rather than a window, so it has no Open: Create places it under a parent, and
// Init then gives it its reward and amount.
class LegendPiggyBankRewardCellController : public engine::Behaviour {
 public:
  class Bindings : public BoundView {
   public:
    static constexpr const char* AssetPath4UIWindow = "LegendPiggyBank/Golden/LegendPiggyBankRewardCell";
    static constexpr const char* AssetPath4Component = "UI/LegendPiggyBank/Golden/LegendPiggyBankRewardCell";
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Transform> __IconImageTransform, __QuantityTextTransform;
    engine::Ref<engine::RectTransform> __IconImageRectTransform, __QuantityTextRectTransform;
    engine::Ref<engine::Image> __IconImageImage;
    engine::Ref<engine::Text> __QuantityTextTextMesh;
    Bindings();
  };
  static LegendPiggyBankRewardCellController* Create(engine::Transform* parent);
  void Init(int rewardId, int num);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Bindings view_;
  // While this is false the references in view_ are not ready for drawing.
  bool bound_ = false;
  int rewardId_ = 0, rewardNum_ = 0;
};

// The generated names of the layouts' bindings.
using LegendPiggyBankButtonView = LegendPiggyBankButtonController::Bindings;
using LegendPiggyBankMainUIView = LegendPiggyBankMainUIController::Bindings;
using LegendPiggyBankHelpView = LegendPiggyBankHelpController::Bindings;
using LegendPiggyBankLeadView = LegendPiggyBankLeadController::Bindings;
using LegendPiggyBankWarningView = LegendPiggyBankWarningController::Bindings;
using LegendPiggyBankRewardAniView = LegendPiggyBankRewardAniController::Bindings;
using LegendPiggyBankRewardView = LegendPiggyBankRewardController::Bindings;
using LegendPiggyBankRewardCellView = LegendPiggyBankRewardCellController::Bindings;

}  // namespace Corvane
