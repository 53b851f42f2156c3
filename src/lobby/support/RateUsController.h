#pragma once
// The rate-us prompt "Common/RateUs": rate hands over to the in-app review,
// "later" opens the support chat, close keeps the prompt due for a later UTC
// day. Rate and "later" finish the prompt for good and end the lobby pop-up
// queue's walk; only the close button lets the queue go on.
#include <functional>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
}

namespace Corvane {

class RateUsController : public UIWindow {
 public:
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> FirstButton;
    engine::Ref<engine::Button> LaterButton;
    engine::Ref<engine::Button> CloseButton;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  Bindings view;
  // The lobby check routine handed over as the first argument (kept, not started).
  std::function<void()> NextCheckIEnumerator;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;

  void OnButtonFirstButtonClick();
  void OnButtonLaterButtonClick();
  void OnButtonCloseClick();

 private:
  bool closing_ = false;
};

}  // namespace Corvane
