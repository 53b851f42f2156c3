#pragma once
// The state overlay of non-release builds: network, login, save versions,
// advert units, the app version and the rogue-like buffs, rebuilt at most
// twice a second while the debug panel's switches allow it. In a release
// build its text stays hidden. The text is set on the object by the scene:
// the layout names it by path below the overlay's object ("mNetworkText").
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/LayoutLinks.h"

namespace engine {
class Text;
}

namespace Corvane {

class ShowNetwork : public engine::Behaviour {
 public:
  static constexpr float kRebuildSeconds = 0.5f;

  engine::Ref<engine::Text> mNetworkText;
  float timer = 0;

  // The overlay's text for the current state.
  static std::string BuildText();

  void Deserialize(const nlohmann::json& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::LayoutLinks links_;
};

}  // namespace Corvane
