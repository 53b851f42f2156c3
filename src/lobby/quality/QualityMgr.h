#pragma once
// The lobby's quality choice, made once when its scene object starts: a weak
// phone gets the low-definition sprite atlases and a smaller screen
// resolution of the same shape, and a phone with little memory makes the
// object pools keep fewer cells. The frame rate is not touched here.
//
// Weak: an Android phone whose processor is known and below 1250 MHz, or,
// when its speed is unknown, whose memory is known and at most 1199 MB; an
// iPhone whose memory is known and at most 1199 MB. Little memory: known and
// at most 2399 MB, on any device.
#include "engine/Component.h"

namespace Corvane {

class QualityMgr : public engine::Behaviour {
 public:
  static constexpr int kSlowProcessorMHz = 1250;
  static constexpr int kWeakMemoryMB = 1199;
  static constexpr int kLowCapMemoryMB = 2399;
  static constexpr int kDesignWidth = 956;
  static constexpr int kDesignHeight = 538;

  // Set once a weak phone was seen; kept for the life of the process.
  static inline bool IsSDTexture = false;
  // The reduced resolution once computed; 0 before.
  static inline int scaleWidth = 0;
  static inline int scaleHeight = 0;

  // The rule above for the running device.
  static void MatchQuality();
  // Lowers the resolution to the design size stretched to the screen's shape
  // (applied only when narrower than the screen).
  static void SetDesignContentScale(int designWidth, int designHeight);

  void Start() override;
};

}  // namespace Corvane
