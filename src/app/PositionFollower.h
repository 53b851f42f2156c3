#pragma once
// Keeps its object at the world position of a reference object (rotation and
// scale untouched); does nothing while the reference is missing.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class PositionFollower : public engine::Behaviour {
 public:
  // Set by code, or by the layout's "reference" (see app/SceneReference.h).
  engine::Ref<engine::Transform> reference;

  void Deserialize(const nlohmann::json& fields) override;
  void Awake() override;
  void Update() override;

 private:
  std::optional<std::string> referencePath_;
};
