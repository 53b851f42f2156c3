#pragma once
// The link-tiles game: a run of levels, level k on a square board of odd side
// from the link-game row of Id k, pairs of picture tiles around a chest box in
// the centre. Two tiles of one kind clear each other anywhere on the board; a
// cleared board brings the next level at once. One timer runs for the whole
// game; at its end the player may revive (up to the configured count),
// otherwise the chest of the last fully cleared level pays a draw without
// replacement. Nothing is saved: the game lives in the game window's logic
// component, which reaches its window through the window's `Get()`.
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
struct Sprite;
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

class GallerySameConnectionUIController;

class LinkGameModel : public Manager<LinkGameModel> {
 public:
  static constexpr int kKinds = 20;
  static constexpr const char* kAtlas = "GallerySameConnectionAtlas/GallerySameConnectionAtlas";
  // The tile kinds a board draws from: 1 to 20.
  static const std::vector<int> SourceData;

  // Kinds of a new board in index order, -1 at the centre box.
  static std::vector<int> GanerateLinkGameDatas(int dimension);
  static std::string CellIconName(int data);
  static std::string BoxIconName() { return "LinkGameCards_Box6"; }
  // The pictures of a tile kind and of the box, from the game's atlas.
  static std::shared_ptr<engine::Sprite> GetCellIcon(int data);
  static std::shared_ptr<engine::Sprite> GetBoxIcon();
  // Draws, grants and shows the chest of level maxId - 1; false when there is none or nothing was drawn.
  bool CliamReward(int maxId, std::function<void()> action, int reviveCount, int leftCellNum);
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

 private:
  // The open game window when it is the one that owns this game.
  GallerySameConnectionUIController* Window() const;
  engine::Routine ResumeLater();
  int _linkGameId = 0;
  int _dimension = 0;
  std::vector<LinkGameCellData> _datas;
};

}  // namespace Corvane
