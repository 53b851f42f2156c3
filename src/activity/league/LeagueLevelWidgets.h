#pragma once
// The league around a level: the start tag on the play button, the in-level
// counter of served customers, the league tag and the result widget on the
// level-completed window with its rank window, and the warning before a
// counted level is given up. Shown for records of version 2 and 3 while the
// league takes part (the tag: while it runs). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "activity/league/LeaderboardViews.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "level/ui/HudEventWidgets.h"
#include "ui/UIWindow.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;

struct LeagueLevelWidgets {
  static constexpr const char* kStartTag = "UI/Activities/Leaderboard/LeaderboardStartUITag";
  static constexpr const char* kTag = "UI/Activities/Leaderboard/LeaderboardTag";
  static constexpr const char* kTagName = "leadboardTag";
  static constexpr const char* kGameUI = "UI/Activities/Leaderboard/LeaderboardGameUI";
  static constexpr const char* kFloatingObject = "UI/Activities/Leaderboard/LeaderboardFloatingObject";
  static constexpr const char* kRankFly = "Activities/Leaderboard/LeaderboardRankingIconFly";
  static constexpr const char* kWarning = "Activities/Leaderboard/LeaderboardDiscontinueWarning";
  static constexpr const char* kAtlas = "UILeaderboard2021Atlas/UILeaderboard2021Atlas";

  static bool TryShowLeaderboardStartUITag(engine::Transform* activityNode);
  static void TryShowLeaderBoradTag(engine::GameObject* node, int serverCustomerNum);
  static constexpr float kTagCountSeconds = 0.5f;
  // Counts the tag's rank from the stored score's rank to the total's over
  // half a second; a routine of the level-completed window.
  static engine::Routine TryUpdateLeaderBoardTag(engine::GameObject* node, int serverCustomerNum);
  // The result displays of the level-completed window under `group`: the
  // widget, a second later the customers' flight, then the bar's move and the
  // rank window when the rank or phase rises; `opened` runs once the flight
  // started (a second after the widget when none flies).
  static void OpenResultSequence(engine::GameObject* group, engine::GameObject* tagNode, int sortingOrder, int served,
                                 std::function<void()> opened);
};

// The in-level counter: one flying customer per finished order.
class LeaderboardGameUIController : public engine::Behaviour, public IHudActivityWidget {
 public:
  static constexpr float kFlightSeconds = 0.8f;
  void Awake() override;
  void FlyCandy(LevelCollection* level, Customer* customer) override;
  uint64_t rewardCount() const { return m_rewardCount; }
  void SetLevelCollection(LevelCollection* lc);

 private:
  engine::Routine Arrive();
  void SetCount(uint64_t count);
  LeaderboardGameUIView view_;
  uint64_t m_rewardCount = 0;
};

// The result widget: the rank badge and the bar towards the next rank.
class LeaderboardFloatingObjectController : public engine::Behaviour {
 public:
  using LevelUp = std::function<void(int phaseId, int score)>;
  static constexpr float kBarSeconds = 0.6f;
  static LeaderboardFloatingObjectController* Open(engine::GameObject* group, int sortingOrder, bool canClick);
  void Awake() override;
  void RefreshUI(int phaseId, int score, bool animationProcessBar);
  void UpdateProccess(int serverCustomerCount, LevelUp levelUpCallback);
  // Shows or hides the optional icon; a shown one takes the sprite's size.
  void SetImage(bool isShow, const std::shared_ptr<engine::Sprite>& sprite);
  int currentRank = 1;
  int nextScore = 0;
  bool m_CanClick = false;
  engine::Ref<engine::Image> imageIcon;
  LeaderboardFloatingObjectView view;

 private:
  engine::Routine MoveBar(float to, std::function<void()> then);
};

// The rank window over the level result (a pop-up tip; its one argument is
// the level's served count).
class LeaderboardRankingIconFlyController : public UIWindow {
 public:
  static constexpr float kShowSeconds = 1.5f;
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void ShowUI(int serverCustomerCount);
  LeaderboardRankingIconFlyView view;

 private:
  engine::Routine CloseLater();
};

// The warning before a fail or a quit of a league level that served customers.
class LeaderboardDiscontinueWarningController : public UIWindow {
 public:
  static bool Open(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                   LevelCollection* lc, const std::string& failOrQuit);
  void PrivateAwake() override;
  void Init(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback, LevelCollection* lc,
            const std::string& failOrQuit);
  LeaderboardDiscontinueWarningView view;

 private:
  void Leave(bool back);
  std::function<void()> ActionOpenLastWindow, ActionCloseWarningCallback;
  std::string FailOrQuit;
  bool closing_ = false;
};

}  // namespace Corvane
