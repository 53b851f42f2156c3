#pragma once
// The locked-boost notice "Common/Notice3": opened as PopupTip with the id of
// the level at which the boost unlocks, it names that level.
#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class Notice3Controller : public Corvane::UIWindow {
 public:
  static constexpr const char* kPath = "Common/Notice3";

  class Bindings : public Corvane::CodeGenView {
   public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Button> ButtonButton;
    engine::Ref<Corvane::LocalizeText> LevelText;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  Bindings view;

  void PrivateAwake() override;
  // objs[0]: the level id (int).
  void OnOpenWindow(const Args& objs) override;
};
