#pragma once
// The self-closing tip "CookingDiscard/CookingDiscardTextTip" that confirms
// a discard-mode change: it shows one localized text for two seconds of
// frame time, then closes and is destroyed.
#include <string_view>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class CookingDiscardTextTipController : public UIWindow {
 public:
  static constexpr const char* kPath = "CookingDiscard/CookingDiscardTextTip";
  static constexpr float kShowSeconds = 2;

  // Opens the tip as a PopupTip window; nullptr when it cannot be created.
  static CookingDiscardTextTipController* Open();

  class Lookups : public CodeGenView {
   public:
    engine::Ref<engine::Text> DescriptionText;  // "Root/__DescriptionText"
    Lookups();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  Lookups ui;
  float time = kShowSeconds;

  // Shows the localized text of `key`.
  void SetText(std::string_view key);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;
};

}  // namespace Corvane
