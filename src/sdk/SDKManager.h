#pragma once
// The SDK's scene component; it has nothing to do at start-up or per frame.
#include "engine/Component.h"

namespace CorvaneKit {

class SDKManager : public engine::Behaviour {
 public:
  void Start() override {}
  void Update() override {}
};

}  // namespace CorvaneKit
