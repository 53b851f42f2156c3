#pragma once
// The game's asset loader. Only its atlas-definition switch exists so far:
// the device's quality rule sets it once at start-up.
class ResourcesManager {
 public:
  // Sprite atlases load from their standard-definition paths instead of the
  // high-definition ones while this is true.
  static inline bool useSdAtlas = false;
};
