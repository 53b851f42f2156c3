#pragma once
// Calls a layout names by text for the button on its object:
//   { "type": "ButtonCalls", "calls": ["OnClickUpgrade"] }
// On every click of that button each name goes to the nearest component at or
// above the button that is a LayoutCallTarget and takes it (after the
// button's own listeners); a name nothing takes is a logged warning.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Button;

// A component that answers the calls the layout's buttons name.
class LayoutCallTarget {
 public:
  virtual ~LayoutCallTarget() = default;
  // Whether the name is one of this component's calls (then it has run).
  virtual bool OnLayoutCall(std::string_view name) = 0;
};

class ButtonCalls : public Behaviour {
 public:
  std::vector<std::string> calls;

  void Deserialize(const nlohmann::json& fields) override;
  void Awake() override;
  void OnDestroy() override;
  // Hands each name to its receiver, as a click does.
  void Run();

 private:
  Ref<Button> button_;
  int listener_ = 0;
};

}  // namespace engine
