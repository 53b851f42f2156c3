#pragma once
// A work animation that several cooking devices of a desk share: a bottle
// pouring into each cup in turn, a bottle with a rising cup, a ladle flying
// from pot to pot, a press visiting each plate, or a machine that loops its
// work clip while any of its devices cooks. It knows the devices that use it,
// hears when their runs start and end, and spreads one animation over the
// running devices by their remaining cooking times. No touch area and no
// effect on the game's state: positions, clips and (spoon) the work sounds.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "level/desk/BaseComponent.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class CookComponent;
class LevelCollection;

// The row's AnimType; any other value makes a static animation.
enum class GameCookAnimType : int32_t { Bottle = 1, Spoon = 2, Static = 3, BottleAndCup = 4, Sandwich = 5 };

class AnimComponent : public BaseComponent {
 public:
  // Adds the component of the row's kind to `node` (null for a null node).
  static AnimComponent* Create(engine::GameObject* node, int animType, const std::string& animNodeName);

  ComponentTypeEnum ComponentType() const override { return ComponentTypeEnum::E_Anim; }

  // No work run, no tap target: these are not supported (logged, answer false/null).
  void StartWork() override;
  bool IsIdle() override;
  bool IsWork() override;
  engine::Transform* GetFlyTransform() override;
  engine::Transform* GetAnchorNode() override;

  // A device registers; the first one sets the component up.
  virtual void TryInit(CookComponent* cook, Corvane::LevelCollection* levelCollection, int level) = 0;
  // A registered device's run ended through its done step.
  virtual void CookEndWorkEvent() = 0;
  // A registered device started a run.
  virtual void CookStartWorkEvent(CookComponent* cook) = 0;

  std::string AnimNodeName;
  // The devices that use the animation, in registration order, each once.
  std::vector<CookComponent*> Cooks;

  bool IsInit = false;
  bool IsPause = false;
  engine::Animator* Animator = nullptr;
  Corvane::LevelCollection* LevelCollection = nullptr;
  int Level = 0;
  std::vector<int> PlayedIndexList;

 protected:
  // Adds the device unless one of the same node name is listed.
  void AddCook(CookComponent* cook);
  // "Map" + the level's map id + suffix.
  std::string ClipName(const std::string& suffix) const;
  std::string MapIdText() const;
  // Plays a clip on the figure's animator from its start (or goes on with it).
  void PlayClip(const std::string& suffix, bool fromStart = true);
  // Shows the "Normal"/"Ultra" set by the no-burn boost and its "Level" + Level node.
  engine::GameObject* ChooseViewSet();
  // Chooses the view set and finds the figure's animator on the component's
  // node (or on the shown level node); what is missing is logged and skipped.
  void SetUpFigure(bool animatorOnLevelNode);
  bool IsInstantCookActive() const;
  bool IsSuperCookActive() const;
  // The remaining work time of a listed device (0 for a missing one).
  static float LeftTime(CookComponent* cook);
  // Index of the running, unvisited device with the least time left; -1 none.
  int ChooseNextIndex() const;
  // Unmarks devices that have no time left (not while instant cooking).
  void ForgetFinishedVisits();
  // World position of a device's animation node (zero without one).
  static engine::Vector3 AnimNodePos(CookComponent* cook);
};

}  // namespace Corvane
