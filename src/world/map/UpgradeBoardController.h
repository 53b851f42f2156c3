#pragma once
// A restaurant's board on the map: exactly one of "Key" (locked, with the
// key progress), "Upgrade", "New" (a new upgrade item) or "Star" (all
// upgrades at the top) is shown, by the restaurant's state.
#include "engine/Component.h"
#include "engine/Object.h"
#include "world/WorldStates.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Corvane {

class UpgradeBoardController : public engine::Behaviour {
 public:
  int NeedKey = 0;
  int HasKey = 0;
  RestaurantState State = RestaurantState::Locked;
  engine::Ref<engine::GameObject> UpgradeTr, StarTr, KeyTr, NewTr;
  engine::Ref<engine::Text> KeyProgressText;

  void Init(RestaurantState state, int needkey, int haskey);
  void Refresh(RestaurantState rstate);

 protected:
  void Awake() override;
};

}  // namespace Corvane
