#pragma once
// The scratch-card windows both rushes share: the free card, the paid card
// with its buy button, the reward window and the help window. A window serves
// one rush (RushKind, from its opening) and reads that rush's model through
// RushCardAccess; it hears only its own rush's card events. The hamburger rush
// opens the layouts under "HamburgerRush/", the color rush under
// "Activities/ColorRush/", the dessert and the level rush under "DessertRush/".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "activity/rush/RushCards.h"
#include "activity/rush/RushViews.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
}

namespace Corvane {

// What a card window needs of its rush.
class IRushCardAccess {
 public:
  virtual ~IRushCardAccess() = default;
  virtual std::string Folder() const = 0;  // the layouts' folder below "UI/"
  virtual std::string Atlas() const = 0;
  virtual RushCardOwner Owner() = 0;
  virtual bool CanOpen() = 0;
  virtual int OpenCell(int index) = 0;
  virtual int CellInfo(int index) = 0;
  virtual int PatternCount(int infoId) = 0;
  virtual bool BonusGot(int bonusIndex) = 0;
  virtual int BonusIndexOnCell(int index) = 0;
  virtual std::vector<RushConfig::CardInfo> ShowInfos() = 0;
  virtual bool IsPaid() = 0;
  virtual bool CanPurchase() = 0;
  virtual void Purchase() = 0;
  virtual void GiveUp() = 0;
  // The cards ended: the rush's lobby button and main window go.
  virtual void OnCardsEnded() = 0;
};
IRushCardAccess& RushCardAccess(RushKind kind);

// Helpers of the rush windows on their bound children; each does nothing
// on a child the bind missed.
class RushWindow : public UIWindow {
 protected:
  static void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> fn);
  static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
  static void Show(const engine::Ref<engine::GameObject>& go, bool shown);
  static bool Shown(const engine::Ref<engine::GameObject>& go);
  static void SetSprite(const engine::Ref<engine::Image>& image, const std::string& atlas, const std::string& sprite);
  static void SetBar(const engine::Ref<engine::Slider>& bar, float value);
  // The object of a bound component (null when the bind missed it).
  template <class C>
  static engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<C>& component) {
    return engine::Ref<engine::GameObject>(component ? component->gameObject() : nullptr);
  }
  void Close(bool worldCheckContinue = false) { CloseWindowWithinUIMgr(true, worldCheckContinue); }
  // Plays a state of the animator on `go` from its start; false when `go` is
  // null, has no animator or the animator has no such state.
  static bool PlayState(engine::GameObject* go, std::string_view state);
  // The same on the window's root.
  bool PlayRootState(std::string_view state) { return PlayState(gameObject(), state); }
};

// The layouts' animation events of the card windows ("end", "plus_1" ..
// "plus_4"); registered once, by the first window opened.
void RegisterRushCardAnimationEvents();

class RushScratchCardMainBase : public RushWindow {
 public:
  RushKind kind() const { return kind_; }
  const RushCardMainView& view() const { return view_; }

 protected:
  explicit RushScratchCardMainBase(bool paid) : paid_(paid), view_(paid) {}
  void SetUpCard();
  void RefreshCell(int index);
  void RefreshLegend();
  virtual void UpdateBonusState() = 0;
  void OnOpenCell(BaseEvent& e);
  void Update() override;
  IRushCardAccess& Access() const { return RushCardAccess(kind_); }

  RushKind kind_ = RushKind::Hamburger;
  const bool paid_;
  RushCardMainView view_;
  float tick_ = 0;
  bool closeGuide_ = false;
  static inline RushKind pendingKind_ = RushKind::Hamburger;
};

// "<folder>/LevelRushScratchCardNormalMain": the free card; no way out until it is won.
class RushScratchCardNormalMainController : public RushScratchCardMainBase {
 public:
  RushScratchCardNormalMainController() : RushScratchCardMainBase(false) {}
  static RushScratchCardNormalMainController* Open(RushKind kind);
  static RushScratchCardNormalMainController* Get(RushKind kind);
  static void Close(RushKind kind);
  static std::string Path(RushKind kind);
  void PrivateAwake() override;

 private:
  void UpdateBonusState() override;
  void OnClaimed(BaseEvent& e);
};

// "<folder>/LevelRushScratchCardPayMain": the paid card, its buy and give-up.
class RushScratchCardPayMainController : public RushScratchCardMainBase {
 public:
  RushScratchCardPayMainController() : RushScratchCardMainBase(true) {}
  static RushScratchCardPayMainController* Open(RushKind kind, bool isAppear);
  static RushScratchCardPayMainController* Get(RushKind kind);
  static std::string Path(RushKind kind);
  void PrivateAwake() override;
  // The end of the entrance ("appear", whose clip calls it): the free card
  // window goes, taps count again. Without that state it comes at once.
  void end();
  bool ClicksLocked() const { return disableClick_; }

 private:
  void UpdateBonusState() override;
  void UpdateButtons();
  void OnBought(BaseEvent& e);
  void OnClaimed(BaseEvent& e);
  void OnCloseClick();
  bool disableClick_ = false;
};

// "<folder>/LevelRushScratchCardReward": what the won card paid, exactly as
// granted: the symbol's rewards at once and, apart, each bonus as the reward
// animation pops it ("LevelRushReward" without bonuses, "LevelRushReward_2"
// with; their clips call plus_1 .. plus_4 and end). Without the animation
// every bonus shows and closing is allowed at once. Its cells fly their
// rewards to the counters when the window goes.
class RushScratchCardRewardController : public RushWindow {
 public:
  static RushScratchCardRewardController* Open(RushKind kind, const RushCardPayout& payout,
                                               std::function<void()> onClose);
  static std::string Path(RushKind kind);
  void PrivateAwake() override;
  void Init(RushKind kind, const RushCardPayout& payout, std::function<void()> onClose);
  // Each shows the next bonus, while one is left.
  void plus_1() { PopBonus(); }
  void plus_2() { PopBonus(); }
  void plus_3() { PopBonus(); }
  void plus_4() { PopBonus(); }
  // The end of the reward animation: closing is allowed.
  void end() { canClose_ = true; }
  bool CanClose() const { return canClose_; }
  // The reward cells shown so far: reward id -> amount, symbol rewards then bonuses.
  const std::vector<std::pair<int, int>>& Shown() const { return shown_; }
  const RushCardRewardView& view() const { return view_; }

 private:
  RushCardRewardView view_;
  void PopBonus();
  void OnCloseClick();
  std::function<void()> onClose_;
  std::vector<std::pair<int, int>> shown_;
  std::vector<int> bonusIds_, bonusNums_;
  std::string bonusLayout_;
  bool canClose_ = false;
};

// A reward cell of the reward window: icon and amount of one reward; when
// destroyed with its window it flies the reward to its counter (0.5 s) and
// then tells that counter (coins, gems or boosts) to show it.
class RushScratchCardRewardCellController : public engine::Behaviour {
 public:
  static constexpr float kFlyTime = 0.5f;
  // Null when the layout cannot be made.
  static RushScratchCardRewardCellController* Create(const std::string& layout, engine::GameObject* parent);
  // Nothing shows or flies for a reward id without a record.
  void Init(int rewardId, int num);
  int RewardId() const { return rewardId_; }
  int Num() const { return num_; }
  const RushRewardCellView& view() const { return view_; }

 protected:
  void OnDestroy() override;

 private:
  RushRewardCellView view_;
  int rewardId_ = 0;
  int num_ = 0;
  bool hasReward_ = false;
};

// "<folder>/LevelRushScratchCardHelp": the rules; a tap closes it.
class RushScratchCardHelpController : public RushWindow {
 public:
  static RushScratchCardHelpController* Open(RushKind kind);
  void PrivateAwake() override;
  const RushRootButtonView& view() const { return view_; }

 private:
  RushRootButtonView view_;
};

}  // namespace Corvane
