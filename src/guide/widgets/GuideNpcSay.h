#pragma once
// The guide character with its speech bubble: one localized text at a
// position. Layout "Prefabs/GuideNpc": root with GuideNpcSay and a child
// "Dialog/Text" whose localized text shows the speech.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class LocalizeText;

class GuideNpcSay : public engine::Behaviour {
 public:
  static constexpr const char* kLayoutPath = "Prefabs/GuideNpc";

  engine::Ref<LocalizeText> m_DialogText;
  engine::Ref<engine::GameObject> selfGO;

  void Show();
  void Hide();
  // The key's text at a canvas point, scaled uniformly, shown.
  void NpcSay(const std::string& key, engine::Vector2 canvasPoint, float scale);
  void NpcSayOnPosition(const std::string& key, engine::Vector3 worldPoint, float scale);
  // The text shown now (for checks of what the character says).
  std::string DialogText() const;

  void Awake() override;
};

}  // namespace Corvane
