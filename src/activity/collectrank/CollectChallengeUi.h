#pragma once
// The collect challenge's lobby button and windows: the leaderboard (robots
// and the player by score, the own row kept in view, the current stage), the
// stage reward pop-up and the level-quit warning.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "activity/collectrank/CollectChallengeViews.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"
#include "ui/effects/ReuseItemBase.h"
#include "ui/effects/ReuseScrollView.h"

class BaseEvent;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Texture;
}  // namespace engine

namespace Corvane {

class LevelCollection;

// Where the own row stands in the list content (its top edge, measured down
// from the content's top): at its place while the place is in view, else at
// the nearer viewport edge. `scrolled` is how far the content is scrolled
// down, `viewport` the viewport height, `ownHeight` the own row's height.
float CollectChallengeOwnRowTop(float scrolled, float viewport, float ownHeight, float rowSize, int myRank);

// "Player." + the player id, or the bound social name.
std::string CollectChallengeOwnName();

// The own row's social picture. The id enters the address only when it is
// all digits (else empty: no fetch); the address is https only. A reply is
// taken only as a PNG or JPEG picture of at most kOwnPictureMaxBytes.
constexpr std::size_t kOwnPictureMaxBytes = 512 * 1024;
std::string CollectChallengeOwnPictureUrl(std::string_view socialId);
std::shared_ptr<engine::Texture> CollectChallengeDecodeOwnPicture(std::span<const std::uint8_t> bytes);

// Fetches the bound account's picture onto the own row's head image; a
// failed fetch keeps the default head. Drops its wait when destroyed.
class CollectChallengeOwnPicture : public engine::Behaviour {
 public:
  // False when no fetch starts (no bound account, an id that is not digits).
  bool Load(engine::Image* head, const std::string& socialId);
  const std::string& Url() const { return url_; }

 protected:
  void OnDestroy() override;

 private:
  std::string url_;
};

// "UI/CollectChallenge/CollectChallengeButton" in the lobby's event list.
class CollectChallengeButtonController : public MainUIScrollListButton {
 public:
  // The event's activity id.
  std::string Key() override;
  void UpdateUI();
  void UpdateTime();
  void TryPlayAnimation();
  void OnButtonClick();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnStateChanged(BaseEvent& e);
  CollectChallengeButtonView _view;
  bool shown_ = false;
  float untilTick_ = 0;
  bool listening_ = false;

 public:
  // The bound parts: the timer (every stage claimed), the stage progress and the claimable mark.
  engine::Ref<engine::GameObject> TimeState, ProgressState, RewardMark;
  engine::Ref<engine::Text> TimeText, ProgressText;
  engine::Ref<engine::Slider> ProgressSlider;
};

class CollectChallengeLeaderboardController : public UIWindow {
 public:
  const CollectChallengeLeaderboardView& view() const { return _view; }
  static constexpr float kRowSize = 150;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void UpdateUI();
  void UpdateTime();
  void OnScrollValueChanged();
  // The stage box (its rewards in the tip), the help button (the notice) and
  // the close button (the close tween, then the window goes).
  void OnGetRewardClick();
  void OnHelpClick();
  void OnCloseClick();

  int MyRank = 0;
  engine::Ref<engine::RectTransform> OwnedRectTransform;
  engine::Ref<engine::RectTransform> ViewPortRectTransform;
  engine::Ref<engine::RectTransform> Content;
  engine::Ref<engine::GameObject> AllCompletedTransform;
  engine::Ref<engine::GameObject> GetRewardButton;
  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Text> TimeText;
  // The list's pool of reused rows.
  std::vector<engine::Ref<engine::GameObject>> Rows;
  engine::Ref<ui::ReuseScrollView> List;

 protected:
  void Update() override;

 private:
  CollectChallengeLeaderboardView _view;
  void OnStateChanged(BaseEvent& e);
  void FirstDisplay();
  bool firstDisplayed_ = false;
  bool closing_ = false;
  float untilTick_ = 0;
};

// One reused row of the leaderboard list: the entry at the row's index.
class CollectChallengeLeaderboardOtherItemController : public ui::ReuseItemBase {
 public:
  CollectChallengeLeaderboardOtherItemController() = default;
  // The list clones the row prototype with this component; a clone binds its own row.
  CollectChallengeLeaderboardOtherItemController(const CollectChallengeLeaderboardOtherItemController& other)
      : ui::ReuseItemBase(other), dataIndex(other.dataIndex) {}
  // Fills the row for place index + 1; a row already showing that place is left as it is.
  void Reload(ui::ReuseScrollView* sv, int index) override;
  // The row's reward box: the rank's rewards in the reward tip beside it.
  void OnRewardBoxClick();
  int dataIndex = -1;
  const CollectChallengeRowView& view() const { return _view; }

 private:
  CollectChallengeRowView _view;
  bool bound_ = false;
};

// The player's own row over the list: it fills itself from the model (place,
// name, score, the place's reward box and, with a Facebook login, the picture).
class CollectChallengeLeaderboardOwnItemController : public engine::Behaviour {
 public:
  void Refresh();
  void OnRewardBoxClick();
  const CollectChallengeRowView& view() const { return _view; }
  int RankNum = 0;
  std::string HeadImageUrl;  // the address of the social picture being loaded, when bound

 protected:
  void Awake() override;
  void Update() override;

 private:
  CollectChallengeRowView _view;
  bool filled_ = false;
};

// Opens the reward tip "Common/TipReward" with a reward text beside `node`;
// an empty text opens nothing. Returns whether it opened.
bool OpenCollectChallengeRewardTip(const std::string& rewards, engine::Transform* node);

// Fills one row of the leaderboard (robot rows and the own row alike).
void FillCollectChallengeRow(const CollectChallengeRowView& row, int rank, const std::string& name, int score);

class CollectChallengeRewardController : public UIWindow {
 public:
  const CollectChallengeRewardView& view() const { return _view; }
  static constexpr int MAX_REWARD_NUM = 6;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void SetCloseCallback(std::function<void()> action) { OkCallBack = std::move(action); }
  void OnOKClick();
  // The slots shown after the last open.
  int ShownRewards() const;

  std::string stringReward;
  std::function<void()> OkCallBack;

 private:
  CollectChallengeRewardView _view;
  std::vector<engine::Ref<engine::GameObject>> slots_;
};

// Fills one reward slot from the reward table's row at `rewardIndex`: the
// amount text and the reward's icon at its natural size. False (slot left as
// it is) for an index outside the table.
bool FillCollectChallengeRewardSlot(const CollectChallengeRewardUI& slot, int rewardIndex, int amount);

// The rewards of a reward text ("id,amount#...") as (reward index, amount)
// in the order of the text; empty, with a logged warning naming `what`,
// when the text does not read.
std::vector<std::pair<int, int>> CollectChallengeRewardsInTextOrder(const std::string& text, const char* what);

// After the event: the final place, and for a place with a rank reward the
// button that claims it and opens the final reward window. Without a reward
// it explains and closes itself after kAutoCloseSeconds.
class CollectChallengeLeadController : public UIWindow {
 public:
  const CollectChallengeLeadView& view() const { return _view; }
  static constexpr float kAutoCloseSeconds = 5;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void UpdateUI();
  void OnOpenRewardClick();

  int RankNum = 0;

 protected:
  void Update() override;

 private:
  CollectChallengeLeadView _view;
  // Seconds left of the timed close; below 0 when none runs.
  float closeIn_ = -1;
};

// The rank reward just granted: up to MAX_REWARD_NUM rewards and the box of
// the place.
class CollectChallengeFinalRewardController : public UIWindow {
 public:
  const CollectChallengeFinalRewardView& view() const { return _view; }
  static constexpr int MAX_REWARD_NUM = 7;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnOKClick();
  int ShownRewards() const;

  int RankNum = 0;
  // The box skin chosen for the place.
  std::string BoxSkin;
  // The seven reward slots, bound once.
  const std::array<CollectChallengeRewardUI, MAX_REWARD_NUM>& RewardUIs() const { return _view.RewardUIs; }

 private:
  CollectChallengeFinalRewardView _view;
  std::vector<engine::Ref<engine::GameObject>> slots_;
};

// The event's notice: from the lobby its button plays (the newest level);
// as help it only closes.
class CollectChallengeNoticeController : public UIWindow {
 public:
  const CollectChallengeNoticeView& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  // Both run after the panel's close tween.
  void OnPlay();
  void OnClose();

  bool IsHelpWindow = false;

 private:
  void AfterCloseTween(std::function<void()> then);
  CollectChallengeNoticeView _view;
  bool closing_ = false;
};

class CollectChallengeWarningController : public UIWindow {
 public:
  const CollectChallengeWarningView& view() const { return _view; }
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnCloseWindow(bool destroy) override;
  void OnQuit();
  void OnContinue();

  LevelCollection* mLevelCollection = nullptr;
  bool mIsFromPause = false;

 private:
  CollectChallengeWarningView _view;
  bool closing_ = false;
};

}  // namespace Corvane
