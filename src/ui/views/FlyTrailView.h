#pragma once
// Binding of the layout "GalleryGoldCoinGame/FlyTrail": the flying trail of the
// gold-coin bingo.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class FlyTrailView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryGoldCoinGame/FlyTrail";
  static constexpr const char* AssetPath4Component = "UI/GalleryGoldCoinGame/FlyTrail";

  engine::Ref<engine::RectTransform> RectTransform;

  FlyTrailView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
