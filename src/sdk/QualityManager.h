#pragma once
// Picks the frame rate and the sprite-atlas definition from the device's
// speed, once, when its scene object is created: a low-power Android device
// (processor known and below 1250 MHz, or memory known and at most
// 1199 MB) gets 30 frames a second and the standard-definition atlases,
// every other device 60 and the high-definition ones. Which scene carries
// it comes from the scene data.
#include <functional>

#include "engine/Component.h"

namespace CorvaneKit::Quality {

class QualityManager : public engine::Behaviour {
 public:
  static constexpr int kSlowProcessorMHz = 1250;  // below this: low power
  static constexpr int kSmallMemoryMB = 1199;      // at most this: low power
  static constexpr int kLowPowerFrameRate = 30;
  static constexpr int kFrameRate = 60;

  // True once a low-power device was seen; never set back to false.
  static bool IsSDTexture() { return isSDTexture; }
  static bool IsLowPowerDevice() { return isSDTexture; }

  // The rule above, run on creation.
  static void MatchQuality();

  // Takes the atlas definition (true: standard) each time the rule runs; the
  // resources manager registers it when it comes alive, and reads
  // IsSDTexture() then.
  using AtlasDefinitionSink = std::function<void(bool useSdAtlas)>;
  static void SetAtlasDefinitionSink(AtlasDefinitionSink sink);

 protected:
  void Awake() override;

 private:
  static inline bool isSDTexture = false;
  static inline AtlasDefinitionSink atlasSink;
};

}  // namespace CorvaneKit::Quality
