#pragma once
// Placeholder records of a loaded ad unit and a placement; nothing creates
// them today, and their operations do nothing.
#include <memory>
#include <string>

#include "plugins/adaptra/AdsUnitDefine.h"

enum class AdUnitProgress : int { Inited = 0, Loading = 1, Loaded = 2, Watching = 3, Watched = 4 };

class AdUnit {
 public:
  void Cache() {}
  void Play() {}
  void Dispose() {}
  bool IsReady() const { return false; }
  std::string GetPlacement() const { return {}; }

  AdUnitProgress m_Progress = AdUnitProgress::Inited;
  Adaptra::AdsUnitPtr m_AdsUnitDefine = std::make_shared<Adaptra::AdsUnitDefine>();
  bool disposed = false;
};

class AdPlacement {
 public:
  std::string m_PlacementId;
  float m_EcpmFloor = 0.0f;
  std::shared_ptr<AdUnit> m_AdUnit;
};
