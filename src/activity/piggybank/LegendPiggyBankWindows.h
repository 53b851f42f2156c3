#pragma once
// The legend raid's screens: the lobby button that takes the piggy button's
// slot while a raid runs, the raid's main window (price, gifts, countdown),
// its help, the raid-start animation window and the purchase reward window
// with its cells. Windows open from the theme folder of the event's
// configuration ("LegendPiggyBank/<theme>/"), templates from
// "UI/LegendPiggyBank/<theme>/". Main thread only.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

namespace Config {
class ShopConfig;
}

// "hh:mm:ss" under five minutes switches the button to its ending timer.
bool LegendRaidEndingSoon(int64_t leftMs);

class LegendPiggyBankButtonController : public MainUIScrollListButton {
 public:
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> PiggyBankButtonButton;
    engine::Ref<engine::GameObject> NormalState, ExtraState;
    engine::Ref<engine::Slider> SliderSlider;
    engine::Ref<engine::Text> TimerText, TimerTextEnd, ScheduleText;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  // None unless a raid runs on the current piggy.
  static LegendPiggyBankButtonController* Create(engine::Transform* parent);

  std::string Key() override;
  bool IsTop() override;
  void Refresh();
  void RedrawRaidState();
  void UpdateTime();
  const Bindings& View() const { return view_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnRaidState(BaseEvent&);
  Bindings view_;
  float tickTime_ = 0;
  bool listening_ = false;
};

class LegendPiggyBankMainUIController : public UIWindow {
 public:
  struct GiftGroup {
    engine::Ref<engine::GameObject> Group;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Num;
  };
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> CloseButtonButton, PromptButtonButton, BuyButtonButton, CanNotBuyButtonButton;
    engine::Ref<engine::Text> TimerText, NumberText, FirstNumText, BuyText;
    GiftGroup gifts[4];
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static LegendPiggyBankMainUIController* Open();
  static void Close();

  void PrivateAwake() override;
  void OnOpenWindow(const Args&) override;
  void UpdateTime();
  const Bindings& View() const { return view_; }

 protected:
  void Update() override;

 private:
  Bindings view_;
  float tickTime_ = 0;
};

class LegendPiggyBankHelpController : public UIWindow {
 public:
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> RootButton;
    engine::Ref<engine::Text> TimerText;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static LegendPiggyBankHelpController* Open();
  void PrivateAwake() override;

 protected:
  void Update() override;

 private:
  Bindings view_;
  float tickTime_ = 0;
};

// The raid's chef dialog ("LegendPiggyBankLead"): a tap anywhere closes it.
class LegendPiggyBankLeadController : public UIWindow {
 public:
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> RootButton;
    engine::Ref<engine::Animator> RootAnimator;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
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
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> CancelButtonButton, BuyButtonButton;
    engine::Ref<engine::Text> BuyText;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static LegendPiggyBankWarningController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args&) override;
  void OnBuy();
  void OnCancel();
  const Bindings& View() const { return view_; }

 private:
  Bindings view_;
};

class LegendPiggyBankRewardAniController : public UIWindow {
 public:
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> ExtraState;
    engine::Ref<engine::Slider> ProgressBar;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static LegendPiggyBankRewardAniController* Open();
  void PrivateAwake() override;
  void OnOpenWindow(const Args&) override;
  void OnAnimationCollectionPlaySound();
  void OnAnimationCollectionFinish();

 protected:
  void Update() override;

 private:
  engine::Routine FinishSequence();
  Bindings view_;
  bool progressing_ = false;
  float progressTime_ = 0, progressFrom_ = 0;
  bool finishing_ = false;
};

// Relays the animation window's events from its root object.
class LegendPiggyBankRewardAniEventController : public engine::Behaviour {
 public:
  engine::Ref<LegendPiggyBankRewardAniController> parent;
  void OnAnimationCollectionPlaySound();
  void OnAnimationCollectionFinish();
};

class LegendPiggyBankRewardController : public UIWindow {
 public:
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> RewardButtonButton;
    engine::Ref<engine::Transform> RewardContent;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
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
  std::vector<std::pair<int, int>> shown_;
};

class LegendPiggyBankRewardCellController : public engine::Behaviour {
 public:
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> QuantityText;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  static LegendPiggyBankRewardCellController* Create(engine::Transform* parent);
  void Init(int rewardId, int num);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Bindings view_;
  bool bound_ = false;
  int rewardId_ = 0, rewardNum_ = 0;
};

}  // namespace Corvane
