#pragma once
// The league around a level: the start tag on the play button, the in-level
// counter of served customers, the league tag and the result widget on the
// level-completed window with its rank window, and the warning before a
// counted level is given up. Shown for records of version 2 and 3 while the
// league takes part (the tag: while it runs). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "activity/league/LeadBoardDefine.h"
#include "activity/league/LeaderboardViews.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "level/ui/HudEventWidgets.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class GameObject;
class LayoutTemplate;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCollection;

struct LeagueLevelWidgets {
  static constexpr const char* kStartTag = LeadBoardDefine::PATH_ACTIVITY_ICON;
  static constexpr const char* kTag = LeadBoardDefine::PREFAB_LEADERBOARDTAG_UI;
  static constexpr const char* kTagName = "leadboardTag";
  static constexpr const char* kGameUI = LeadBoardDefine::PATH_ACTIVITY_GAMEUI;
  static constexpr const char* kFloatingObject = LeadBoardDefine::PATH_ACTIVITY_FLOATINGOBJECT;
  static constexpr const char* kRankFly = LeadBoardDefine::PATH_ACTIVITY_WIN_RANKFLY;
  static constexpr const char* kWarning = LeadBoardDefine::PATH_ACTIVITY_WIN_DISCONTINUEWARNING;
  static constexpr const char* kAtlas = LeadBoardDefine::LEADERBOARD_ATLAS;

  // The result displays of the level-completed window under `group`: the
  // widget, a second later the customers' flight from `pointsCell` (null:
  // the group), then on landing the bar's move and the rank window when the
  // rank or phase rises; `opened` runs once the flight started (after the
  // second when none flies).
  static void OpenResultSequence(engine::GameObject* group, engine::GameObject* pointsCell, engine::GameObject* tagNode,
                                 int sortingOrder, int served, std::function<void()> opened);
};

// The in-level counter: one flying customer per finished order.
class LeaderboardGameUIController : public engine::Behaviour, public IHudActivityWidget {
 public:
  static constexpr float kFlightSeconds = 0.8f;
  // Not read: the name the counter's layout was copied from.
  static constexpr const char* resName = "ExpressCompeteGameUI";
  void Awake() override;
  void FlyCandy(LevelCollection* level, Customer* customer) override;
  uint64_t rewardCount() const { return m_rewardCount; }
  // Keeps the level (no league rule reads it) and starts the count at 0.
  void SetLevelCollection(LevelCollection* level);
  LevelCollection* lc = nullptr;
  engine::Ref<engine::Animator> m_animator;
  // The flying icon, loaded once and cloned per flight.
  std::shared_ptr<const engine::LayoutTemplate> prefab_effect;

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
  void SetClickState(bool canClick) { m_CanClick = canClick; }
  // Where the served customers fly to: the progress text's node.
  engine::Ref<engine::Transform> FlyPos;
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
