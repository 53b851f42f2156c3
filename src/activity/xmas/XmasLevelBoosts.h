#pragma once
// The boosts and targets around a bell level:
//  - XmasLevelTargets: the targets panel of the level start and retry
//    windows (goal with its value, fail rule, time limit; a tip on each tap);
//  - XmasLevelBoosts: their four boosts, each selectable only while the
//    player owns it (nothing is sold here); the play buttons read
//    SelectedBoosts, in the order chosen;
//  - XmasPauseController: the pause window of a running bell level on the
//    common pause layout. The level stands still from Init to continue;
//    continue spends only the boosts chosen in this pause, exit spends none.
// The four boosts are always super cook, double profit, instant cook and add
// combo time, in that order. Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/seasonal/SeasonalPauseBoosts.h"
#include "activity/xmas/XmasViews.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class ActivityLevelConfig;
class ActivityLevelModel;
class ActivityLevelStartModel;
class BoostModel;
class LevelCollection;

inline constexpr std::array<BoostTypeEnum, 4> kXmasBoosts{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit,
                                                         BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_AddComboTime};

// Built on the targets the start layout's binding found ("GameModeGroup").
class XmasLevelTargets {
 public:
  // `owner` is the window; taps after it is gone do nothing.
  XmasLevelTargets(engine::Transform* node, const XmasLevelTargetRefs& refs, engine::Behaviour* owner);
  XmasLevelTargets(const XmasLevelTargets&) = delete;
  XmasLevelTargets& operator=(const XmasLevelTargets&) = delete;
  void Refresh(const ActivityLevelStartModel* m);
  void SetPassNode(int type);
  void SetFailedNode(int type);
  void SetGlobalLimitNode(int type);
  void OnClickTarget1();
  void OnClickTarget2();
  void OnClickTarget3();
  // The localized tip of target 1 to 3; empty for a kind the panel does not know.
  std::string TipText(int target) const;

  const ActivityLevelStartModel* model = nullptr;  // the window's
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Text> Text;
  engine::Ref<engine::Transform> Target1, Target2, Target3;

 private:
  void ShowTip(int target, engine::Transform* at) const;
  XmasLevelTargetRefs refs_;
};

// One bound prop slot "PropsGroup/Prop"n.
class XmasLevelBoost {
 public:
  explicit XmasLevelBoost(const XmasLevelBoostRefs& refs);
  void OnSelected(bool select);

  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::GameObject> Boost, BoostLock, NumberImage, Checked, Recommend, UnlimitedState;
  engine::Ref<engine::Text> NumberText;
};

// Built on the boost slots the start layout's binding found ("UsePropsGroup").
class XmasLevelBoosts {
 public:
  XmasLevelBoosts(engine::Transform* node, const std::array<XmasLevelBoostRefs, 4>& slots, engine::Behaviour* owner);
  XmasLevelBoosts(const XmasLevelBoosts&) = delete;
  XmasLevelBoosts& operator=(const XmasLevelBoosts&) = delete;
  void Refresh(ActivityLevelStartModel* m);
  void SetBoostState(XmasLevelBoost& boost, const BoostModel& boostModel, bool hasAnyUnlimited);
  // `isGuide` has no effect.
  void OnClickBoost(int i, bool isGuide);
  // Which of the four a level calls for: scorching fails it -> super cook;
  // a coin goal -> double profit without a time limit, add combo time with
  // one; a like goal -> instant cook.
  static bool IsRecommend(int bt, const ActivityLevelStartModel* lsm);
  bool IsSelected(int id) const;

  engine::Ref<engine::Transform> transform;
  // The panel's "TitleText", kept for the windows that name the panel.
  engine::Ref<engine::Text> TitleText;
  std::vector<XmasLevelBoost> Boosts;
  std::vector<int> SelectedBoosts;
  std::vector<engine::Ref<engine::Button>> GuideButtons;
  std::vector<std::function<void()>> GuideActions;
  ActivityLevelStartModel* model = nullptr;  // the window's

 private:
  BoostModel* ModelOf(int i) const;
};

// The models a bell level's windows build from the bell phase's next level
// (all null when every level is won).
struct XmasNextLevelModels {
  std::shared_ptr<ActivityLevelConfig> config;
  std::shared_ptr<ActivityLevelModel> level;
  std::unique_ptr<ActivityLevelStartModel> start;
  XmasNextLevelModels();
  ~XmasNextLevelModels();
  XmasNextLevelModels(XmasNextLevelModels&&) noexcept;
  XmasNextLevelModels& operator=(XmasNextLevelModels&&) noexcept;
  static XmasNextLevelModels Build();
};

// The boosts a bell level starts with: the chosen ones in the order chosen,
// then the win streak's buffs not already listed.
std::vector<BoostTypeEnum> XmasStartBoosts(const std::vector<int>& selected);

// Its title, level, boost nodes and choices are the SeasonalPauseParts.
class XmasPauseController : public UIWindow, public SeasonalPauseParts {
 public:
  static constexpr const char* kPath = XmasPauseView::AssetPath4UIWindow;
  // Opens the common pause layout with this controller over `lc` and pauses it.
  static XmasPauseController* Open(Corvane::LevelCollection* lc);

  XmasPauseController();
  ~XmasPauseController() override;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;

  // `isRefresh` has no effect.
  void Init(Corvane::LevelCollection* levelCollection, bool isRefresh);
  void OnClickContinue();
  void OnClickExit();
  void OnClickBoost(BoostTypeEnum type);
  bool IsChosen(BoostTypeEnum type) const;
  bool IsUsed(BoostTypeEnum type) const;
  const XmasPauseView& view() const { return view_; }

  XmasNextLevelModels next;

 private:
  void RefreshBoosts();
  void RefreshSlot(const XmasPauseView::Slot* slot, bool used, BoostTypeEnum type, bool hasAnyUnlimited);
  void Close();
  bool Unlocked(BoostTypeEnum type) const;
  bool& ChosenFlag(BoostTypeEnum type);
  const XmasPauseView::Slot* SlotOf(BoostTypeEnum type) const;
  void Listen(bool on);
  uint64_t boostToken_ = 0, purchaseToken_ = 0;
  bool listening_ = false;
  bool closing_ = false;
  XmasPauseView view_;
};

}  // namespace Corvane
