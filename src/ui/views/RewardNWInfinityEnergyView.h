/*
 * Names the layout and the three nodes a caller reaches in it: the constructor pairs fields with
 * paths, and FindChildren fills them from a loaded root.
 */
#pragma once
// Binding of the layout "Common/RewardNWInfinityEnergy".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Corvane {

class RewardNWInfinityEnergyView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/RewardNWInfinityEnergy";

  engine::Ref<engine::Transform> Panel;   // "RewardNWInfinityEnergy"
  engine::Ref<engine::Button> OKButton;   // "RewardNWInfinityEnergy/Button"
  engine::Ref<engine::Button> CloseButton;  // "RewardNWInfinityEnergy/close"

  RewardNWInfinityEnergyView();
  // Call this before reading the fields above.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
