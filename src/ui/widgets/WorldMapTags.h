#pragma once
// World ids that the world-map layouts put on their objects; no code reads them yet.
#include "engine/Component.h"

class UINextWorldParm : public engine::Component {
 public:
  int WorldId = 0;
  void Deserialize(const nlohmann::json& fields) override;
};

class UIPreWorldParm : public engine::Component {
 public:
  int WorldId = 0;
  void Deserialize(const nlohmann::json& fields) override;
};

class UIWorldMapParm : public engine::Component {
 public:
  int ID = 0;
  void Deserialize(const nlohmann::json& fields) override;
};
