#pragma once
// The self-closing text toast "Common/CommonTextNotice": shows a text, plays
// its movement animation, and closes when the animation's end event calls
// InEnd. A second toast while one shows reuses it.
#include "config/LocalizedText.h"
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class CommonTextNoticeController : public Corvane::UIWindow {
 public:
  static constexpr const char* kPath = "Common/CommonTextNotice";

  class Bindings : public Corvane::CodeGenView {
   public:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<Corvane::LocalizeText> _text;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  Bindings view;
  engine::Ref<Corvane::LocalizeText> _text;
  engine::Ref<engine::Animator> _animator;

  static CommonTextNoticeController* Open(const std::string& text);
  void Init(const std::string& text);
  void InEnd();

  void PrivateAwake() override;
};
