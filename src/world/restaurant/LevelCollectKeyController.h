#pragma once
// The flying key "UI/Common/Key": its animation calls OnKeyCollected when the
// key is received, and the receiving cell plays its key animation.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}

namespace Corvane {

class LevelCellController;

class LevelCollectKeyController : public engine::Behaviour {
 public:
  static constexpr const char* AssetPath = "UI/Common/Key";
  static constexpr const char* AnimationCollect = "Key_collect";

  engine::Ref<engine::Animator> _animator;
  engine::Ref<LevelCellController> _cell;

  void Awake() override;
  void Init(LevelCellController* cell);
  void Play();
  void OnKeyCollected();
};

}  // namespace Corvane
