#pragma once
// The link-tiles game: a run of levels, level k on a square board of odd side
// from the link-game row of Id k, pairs of picture tiles around a chest box in
// the centre. Two tiles of one kind clear each other anywhere on the board; a
// cleared board brings the next level at once. One timer runs for the whole
// game; at its end the player may revive (up to the configured count),
// otherwise the chest of the last fully cleared level pays a draw without
// replacement. Nothing is saved: the game lives in the game window's logic
// component. The window hears the logic through `LinkGameView`.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace engine {
class GameObject;
}

namespace Corvane {

namespace Config {
class LinkGameControlConfig;
}

struct LinkGameCellData {
  enum class State { Init = 0, Linked = 1, Box = 2 };
  int Data = 0;
  State CellState = State::Init;
  int Index = 0;
};

// What the game window does for the logic; every member may be empty.
struct LinkGameView {
  std::function<void(int index)> playClear;
  std::function<void(int index)> playRaise;
  std::function<void(float delay)> refreshBoard;
  std::function<void(int level)> showLevel;
  std::function<void()> stopLowTimeSound;
  std::function<void()> onReset;
  // Opens the continue window: revive (paid or free), give up, tiles left.
  std::function<void(std::function<void()> revive, std::function<void()> giveUp, int left)> openContinue;
  // A pause window is open or the game has lost focus: the logic keeps its pause.
  std::function<bool()> holdPause;
};

class LinkGameModel : public Manager<LinkGameModel> {
 public:
  static constexpr int kKinds = 20;
  static constexpr const char* kAtlas = "GallerySameConnectionAtlas/GallerySameConnectionAtlas";
  using OpenReward = std::function<void(const std::vector<int>& rewards, int level, std::function<void()> onClose)>;

  // Kinds of a new board in index order, -1 at the centre box.
  static std::vector<int> GanerateLinkGameDatas(int dimension);
  static std::string CellIconName(int data);
  static std::string BoxIconName() { return "LinkGameCards_Box6"; }
  // Draws, grants and shows the chest of level maxId - 1; false when there is none or nothing was drawn.
  bool CliamReward(int maxId, std::function<void()> action, int reviveCount, int leftCellNum);
  // Who shows the chest's rewards (the reward window); until set, the rewards are granted unseen.
  static void SetRewardOpener(OpenReward opener);
  static std::shared_ptr<Config::LinkGameControlConfig> Row(int id);

  // The guide steps of the game, run by the calling window: each asks the step
  // guide for one step on its target, `callback` on a tap, `timeOut` after 15 s
  // untouched. A step that cannot show (finished, another guide) runs neither.
  using Action = std::function<void()>;
  using Target = engine::Ref<engine::GameObject>;
  static constexpr float kGuideWait = 15.0f;
  static engine::Routine GuideCell1(Target rt, Action callback, Action timeOut);
  static engine::Routine GuideCell2(Target rt, Action callback, Action timeOut);
  static engine::Routine GuideDes(Action callback, Action timeOut);
  static engine::Routine GuideBox(Target rt, Action callback, Action timeOut);
  static engine::Routine GuideRevive(Target rt, Action callback, Action timeOut);
};

class LinkGameLogic : public engine::Behaviour {
 public:
  static constexpr float kExtraSecond = 0.1f;
  static constexpr float kRefreshDelay = 0.4f;
  static constexpr float kResumeDelay = 0.55f;

  void Awake() override;
  void Update() override;

  int LinkGameId() const { return _linkGameId; }
  int Dimension() const { return _dimension; }
  LinkGameCellData GetCellData(int index) const;
  bool InitLinkGame();
  void Link(int index);
  void CheckRefresh();
  void OnGameEnd();
  void ResetGame();
  int GetLeftInitedCellsNum() const;
  void Revive();
  const std::vector<LinkGameCellData>& Cells() const { return _datas; }

  std::shared_ptr<Config::LinkGameControlConfig> LinkGameControlConfig;
  bool Pause = true;
  float Time = 0;
  int ReviveTimes = 0;
  int LastTouchIndex = -1;
  LinkGameView View;

 private:
  engine::Routine ResumeLater();
  int _linkGameId = 0;
  int _dimension = 0;
  std::vector<LinkGameCellData> _datas;
};

}  // namespace Corvane
