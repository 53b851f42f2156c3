#pragma once
// Hides its object once a reference object comes within reach (a squared
// distance below 2) or is missing. Hidden, it gets no more frame calls, so it
// stays hidden until something shows it again.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class DistanceWatcher : public engine::Behaviour {
 public:
  // Set by code, or by the layout's "reference" (see app/SceneReference.h).
  engine::Ref<engine::Transform> reference;

  void Deserialize(const nlohmann::json& fields) override;
  void Awake() override;
  void Update() override;

 private:
  std::optional<std::string> referencePath_;
};
