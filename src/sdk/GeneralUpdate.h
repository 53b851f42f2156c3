#pragma once
// A plain list of per-frame actions.
#include <functional>
#include <vector>

#include "engine/Singleton.h"

namespace CorvaneKit {

class GeneralUpdate : public Manager<GeneralUpdate> {
 public:
  // Appends a non-empty action.
  void Register(std::function<void()> action);

 protected:
  void Update() override;

 private:
  std::vector<std::function<void()>> m_Updates;
};

}  // namespace CorvaneKit
