#pragma once
// The scratch-card windows both rushes share: the free card, the paid card
// with its buy button, the reward window and the help window. A window serves
// one rush (RushKind, from its opening) and reads that rush's model through
// RushCardAccess; it hears only its own rush's card events. The hamburger rush
// opens the layouts under "HamburgerRush/", the color rush under
// "Activities/ColorRush/", the dessert and the level rush under "DessertRush/".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity/rush/RushCards.h"
#include "activity/rush/RushViews.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/UIWindow.h"
#include "engine/Fwd.h"

namespace Corvane::Config {
class RewardsConfig;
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
 public:
  static void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> fn);
  static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
  // The same through the object's localized text component (added when the
  // layout has none), so the text takes the language's font.
  static void SetLocalizedText(const engine::Ref<engine::Text>& text, const std::string& value);
  static void Show(const engine::Ref<engine::GameObject>& go, bool shown);
  static bool Shown(const engine::Ref<engine::GameObject>& go);
  static void SetSprite(const engine::Ref<engine::Image>& image, const std::string& atlas, const std::string& sprite);
  static void SetBar(const engine::Ref<engine::Slider>& bar, float value);
  // The object of a bound component (null when the bind missed it).
  template <class C>
  static engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<C>& component) {
    return engine::Ref<engine::GameObject>(component ? component->gameObject() : nullptr);
  }

 protected:
  void Close(bool worldCheckContinue = false) { CloseWindowWithinUIMgr(true, worldCheckContinue); }

 public:
  // Plays a state of the animator on `go` from its start; false when `go` is
  // null, has no animator or the animator has no such state.
  static bool PlayState(engine::GameObject* go, std::string_view state);

 protected:
  // The same on the window's root.
  bool PlayRootState(std::string_view state) { return PlayState(gameObject(), state); }
};

// The layouts' animation events of the card windows ("end", "plus_1" ..
// "plus_4"); registered once, by the first window opened.
void RegisterRushCardAnimationEvents();

// One cell of a card window, over its bound children. It keeps no state but
// its index: covered until the model records it scratched, then its face
// (the grey picture; a filler with its bonus amount as a plain number).
class RushCardCell {
 public:
  RushCardCell() = default;
  RushCardCell(const RushCardCell&) = delete;
  RushCardCell& operator=(const RushCardCell&) = delete;
  virtual ~RushCardCell() = default;
  // Binds the cell to its children, hooks its button and shows it.
  void Init(RushKind kind, int index, const RushCardMainView::Cell& cell);
  virtual void Refresh() {}
  // The model recorded this cell: its face, then "Scratch".
  void OnCardOpened();
  // A tap: scratches when the card may be scratched, then the scratch sound
  // (also on a cell already scratched, which the model ignores).
  void OnOpenCardClick();

  int Index = -1;
  engine::Ref<engine::GameObject> NormalImage, SelectImage, Number;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> NumberText;
  engine::Animator* Animator = nullptr;

 protected:
  // The face at the cell; `bonusAmount` (a filler's) below 0 shows no number.
  void ShowFace(const std::function<int()>& bonusAmount);
  RushKind kind_ = RushKind::Hamburger;
};

// A free card's cell: a filler shows the free card's bonus.
class RushCardNormalCell final : public RushCardCell {
 public:
  void Refresh() override;
};

// A paid card's cell: a filler shows the bonus drawn for it.
class RushCardPayCell final : public RushCardCell {
 public:
  void Refresh() override;
};

// A row of a card window's symbol list: the symbol, its rewards on the
// current card and a star per revealed copy.
class RushExplainScratchCardCell {
 public:
  virtual ~RushExplainScratchCardCell() = default;
  void Init(RushKind kind, const RushCardMainView::Legend& view, const RushConfig::CardInfo& config);
  // Stars from the model; a star about to light plays its sound when asked,
  // and a complete symbol plays "Appearanim" on every refresh.
  void Refresh(bool playStarSound);

  const RushCardMainView::Legend* _view = nullptr;
  RushConfig::CardInfo CardInfoConfig;

 protected:
  explicit RushExplainScratchCardCell(bool paid) : paid_(paid) {}

 private:
  bool paid_;
  RushKind kind_ = RushKind::Hamburger;
};

class RushExplainScratchCardNormalCell final : public RushExplainScratchCardCell {
 public:
  RushExplainScratchCardNormalCell() : RushExplainScratchCardCell(false) {}
};

class RushExplainScratchCardPayCell final : public RushExplainScratchCardCell {
 public:
  RushExplainScratchCardPayCell() : RushExplainScratchCardCell(true) {}
};

// The receiver of the rows' animation event "end", which has nothing to do.
class RushExplainScratchCellAnimationEvent : public engine::Behaviour {
 public:
  void end() {}
};

class RushScratchCardMainBase : public RushWindow {
 public:
  RushKind kind() const { return kind_; }
  const RushCardMainView& view() const { return view_; }

 protected:
  explicit RushScratchCardMainBase(bool paid) : paid_(paid), view_(paid) {}
  // Clones copy the rush, not the binding, cells or rows (built at wake).
  RushScratchCardMainBase(const RushScratchCardMainBase& other)
      : RushWindow(other), kind_(other.kind_), paid_(other.paid_), view_(other.paid_) {}
  void SetUpCard();
  // Sets a bonus slot's icons (reward atlas) and amounts.
  static void FillBonus(const RushCardMainView::Bonus& bonus, int rewardId, int amount);
  virtual void UpdateBonusState(bool playSound) = 0;
  void OnOpenCell(BaseEvent& e);
  void Update() override;
  IRushCardAccess& Access() const { return RushCardAccess(kind_); }

  RushKind kind_ = RushKind::Hamburger;
  const bool paid_;
  RushCardMainView view_;
  std::vector<std::unique_ptr<RushCardCell>> cells_;
  std::vector<std::unique_ptr<RushExplainScratchCardCell>> rows_;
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
  void UpdateBonusState(bool playSound) override;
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
  void UpdateBonusState(bool playSound) override;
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
  RushScratchCardRewardController() = default;
  // Clones copy no binding and no close action.
  RushScratchCardRewardController(const RushScratchCardRewardController& other) : RushWindow(other) {}
  static RushScratchCardRewardController* Open(RushKind kind, const RushCardPayout& payout,
                                               std::function<void()> onClose);
  static std::string Path(RushKind kind);
  void PrivateAwake() override;
  void Init(RushKind kind, const RushCardPayout& payout, std::function<void()> onClose);
  // Animation events: each shows the next bonus.
  void plus_1() { UpdateBonus(); }
  void plus_2() { UpdateBonus(); }
  void plus_3() { UpdateBonus(); }
  void plus_4() { UpdateBonus(); }
  // Shows the next bonus, while one is left.
  void UpdateBonus();
  // The end of the reward animation: closing is allowed, and the cells added
  // last take their places at once.
  void end();
  // The close button; it does nothing until the animation has ended.
  void OnCloseClick();
  bool CanClose() const { return _canClose; }
  // The reward cells shown so far: reward id -> amount, symbol rewards then bonuses.
  const std::vector<std::pair<int, int>>& Shown() const { return shown_; }
  const LevelRushScratchCardRewardView& view() const { return _view; }

 protected:
  // The cells of the window: a reward item of the symbol, a bonus. Each
  // rush's window makes its own cell classes.
  virtual engine::Behaviour* MakeRewardItemCell(RushKind kind, engine::GameObject* parent, int rewardId, int num);
  virtual engine::Behaviour* MakeBonusCell(RushKind kind, engine::GameObject* parent, int rewardId, int num);

 private:
  LevelRushScratchCardRewardView _view;
  // Where the bonuses appear one by one, and where the symbol's reward items are listed.
  engine::Ref<engine::Transform> _bonusParent;
  engine::Ref<engine::Transform> _cardRewardParent;
  std::function<void()> _onClose;
  bool _canClose = false;
  // The bonuses still to show, in the order won: reward ids and amounts.
  std::vector<int> _bonusIds;
  std::vector<int> _bonusNums;
  // The paying symbol.
  engine::Ref<engine::Image> _iconImage;
  RushKind kind_ = RushKind::Hamburger;
  std::vector<std::pair<int, int>> shown_;
};

// A cell of the reward window: icon and amount of one reward; when destroyed
// with its window it flies the reward to its counter (0.5 s) and then tells
// that counter (coins, gems or boosts) to show it. `View` is the cell
// layout's binding: a symbol's reward item or a bonus.
// A new reward window cell made from `layout` under `parent`, or null.
engine::GameObject* InstantiateRushCell(const std::string& layout, engine::GameObject* parent);

template <class View>
class RushScratchCardCellController : public engine::Behaviour {
 public:
  static constexpr float kFlyTime = 0.5f;
  RushScratchCardCellController() = default;
  // Clones copy what the cell shows, not the binding.
  RushScratchCardCellController(const RushScratchCardCellController& other)
      : engine::Behaviour(other), _config(other._config), _num(other._num) {}
  // Null when the layout cannot be made.
  static RushScratchCardCellController* Create(const std::string& layout, engine::GameObject* parent);
  // The same with the cell class `Cell` (a subclass) on the new cell.
  template <class Cell>
  static Cell* CreateAs(const std::string& layout, engine::GameObject* parent) {
    engine::GameObject* go = InstantiateRushCell(layout, parent);
    if (!go) return nullptr;
    Cell* cell = go->GetOrAddComponent<Cell>();
    static_cast<RushScratchCardCellController*>(cell)->_view.FindChildren(go->transform(), true);
    return cell;
  }
  // Nothing shows or flies for a reward id without a record.
  void Init(int rewardId, int num);
  // 0 for a reward id without a record.
  int RewardId() const;
  int Num() const { return _num; }
  const View& view() const { return _view; }

 protected:
  void OnDestroy() override;

 private:
  View _view;
  // The reward shown, none until Init finds its record; only a cell with one flies.
  std::shared_ptr<Config::RewardsConfig> _config;
  int _num = 0;
};

// A reward item of the won symbol ("<folder>/LevelRushScratchCardBonusRewardCell").
class RushScratchCardBonusRewardCellController : public RushScratchCardCellController<LevelRushScratchCardBonusRewardCellView> {
 public:
  static std::string Layout(RushKind kind);
};
// A bonus won on the card ("<folder>/LevelRushScratchCardRewardCell").
class RushScratchCardRewardCellController : public RushScratchCardCellController<LevelRushScratchCardRewardCellView> {
 public:
  static std::string Layout(RushKind kind);
};

// Each rush's reward window and cells: the shared ones, made from the rush's
// own layouts.
template <class Cell, RushKind K>
class RushScratchCardCellOf final : public Cell {
 public:
  static RushScratchCardCellOf* Create(engine::GameObject* parent) {
    return Cell::template CreateAs<RushScratchCardCellOf>(Cell::Layout(K), parent);
  }
};
template <RushKind K>
using RushScratchCardBonusRewardCellOf = RushScratchCardCellOf<RushScratchCardBonusRewardCellController, K>;
template <RushKind K>
using RushScratchCardRewardCellOf = RushScratchCardCellOf<RushScratchCardRewardCellController, K>;

template <RushKind K>
class RushScratchCardRewardControllerOf final : public RushScratchCardRewardController {
 public:
  RushScratchCardRewardControllerOf() = default;
  RushScratchCardRewardControllerOf(const RushScratchCardRewardControllerOf& other)
      : RushScratchCardRewardController(other) {}
  // Opens the window (it wakes inside); null when the layout cannot be made.
  static RushScratchCardRewardControllerOf* Open();
  // What the card paid: the symbol, the bonuses in the order won and the
  // symbol's rewards; `onClose` runs once when the player closes the window.
  void Init(int cardInfoId, const std::vector<int>& bonusIds, const std::vector<int>& bonusNums,
            const std::vector<std::pair<int, int>>& rewards, std::function<void()> onClose);
  // The model's payout: opens and fills the window; without a window
  // `onClose` runs at once, so the cards still move on.
  static RushScratchCardRewardControllerOf* Open(const RushCardPayout& payout, std::function<void()> onClose);

 protected:
  engine::Behaviour* MakeRewardItemCell(RushKind, engine::GameObject* parent, int rewardId, int num) override;
  engine::Behaviour* MakeBonusCell(RushKind, engine::GameObject* parent, int rewardId, int num) override;
};

using ColorRushScratchCardRewardController = RushScratchCardRewardControllerOf<RushKind::Color>;
using DessertRushScratchCardRewardController = RushScratchCardRewardControllerOf<RushKind::Dessert>;
using LevelRushScratchCardRewardController = RushScratchCardRewardControllerOf<RushKind::Level>;
using ColorRushScratchCardBonusRewardCellController = RushScratchCardBonusRewardCellOf<RushKind::Color>;
using DessertRushScratchCardBonusRewardCellController = RushScratchCardBonusRewardCellOf<RushKind::Dessert>;
using LevelRushScratchCardBonusRewardCellController = RushScratchCardBonusRewardCellOf<RushKind::Level>;
using ColorRushScratchCardRewardCellController = RushScratchCardRewardCellOf<RushKind::Color>;
using DessertRushScratchCardRewardCellController = RushScratchCardRewardCellOf<RushKind::Dessert>;
using LevelRushScratchCardRewardCellController = RushScratchCardRewardCellOf<RushKind::Level>;

// "<folder>/LevelRushScratchCardHelp": the rules; a tap closes it.
class RushScratchCardHelpController : public RushWindow {
 public:
  RushScratchCardHelpController() = default;
  RushScratchCardHelpController(const RushScratchCardHelpController& other) : RushWindow(other) {}
  static RushScratchCardHelpController* Open(RushKind kind);
  void PrivateAwake() override;
  const RushRootButtonView& view() const { return view_; }

 private:
  RushRootButtonView view_;
};

}  // namespace Corvane
