#pragma once
// A test component: switches haptics on while it exists and plays what its
// buttons ask for.
#include "engine/Component.h"
#include "sdk/HapticsBase.h"

namespace Corvane {

class HapticsDemo : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;
  void OnClickVibrate();  // 500 ms
  void OnClickHaptics(Haptics::HapticTypes type);
};

}  // namespace Corvane
