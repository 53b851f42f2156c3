#pragma once
// The e-mail binding window "Common/EmailBind", opened from the settings.
// Unbound: the player types an address and asks for a code, which the server
// sends to that address, then types the code and links the address. Bound:
// the window shows the address and can unlink it. Every step covers the
// screen with the waiting spinner until the server answers; a refusal shows
// its reason in the window's status line and keeps what the player typed.
// A change of binding is announced with "LOGIN_STATE_CHANGED", so the
// settings under the window show it at once.
//
//   EmailBindController::Open();
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace Corvane {

class EmailBindView : public CodeGenView {
 public:
  static constexpr const char* kPath = "Common/EmailBind";
  engine::Ref<engine::GameObject> Root;          // "Root"
  engine::Ref<engine::Button> closeButton;       // "Root/TitleGroup/close"
  engine::Ref<engine::GameObject> BindGroup;     // "Root/BindGroup"
  engine::Ref<engine::InputField> AddressInput;  // "Root/BindGroup/AddressInput"
  engine::Ref<engine::Button> SendButton;        // "Root/BindGroup/SendButton"
  engine::Ref<engine::InputField> CodeInput;     // "Root/BindGroup/CodeInput"
  engine::Ref<engine::Button> BindButton;        // "Root/BindGroup/BindButton"
  engine::Ref<engine::GameObject> BoundGroup;    // "Root/BoundGroup"
  engine::Ref<engine::Text> AddressText;         // "Root/BoundGroup/AddressText"
  engine::Ref<engine::Button> UnbindButton;      // "Root/BoundGroup/UnbindButton"
  engine::Ref<engine::Text> StatusText;          // "Root/StatusText"
  EmailBindView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class EmailBindController : public UIWindow {
 public:
  static constexpr float kWaitingTimeOut = 30;

  EmailBindView _view;

  static EmailBindController* Open();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;

  // Asks the server to send a code to the typed address.
  void OnClickSend();
  // Links the typed address with the typed code.
  void OnClickBind();
  // Unlinks the bound address.
  void OnClickUnbind();
  void CloseStep();

  // The localized text of the status line for a refused step (the server's
  // error code; 0 when it gave none).
  static std::string FailureText(int errorCode);
  // The status line's current text.
  std::string Status() const;

 private:
  // Shows the bound or the unbound group, from the save record.
  void Refresh();
  void SetStatus(const std::string& text);
  // The typed address, blanks around it dropped.
  std::string Address() const;

  bool busy_ = false;
  bool closing_ = false;
};

}  // namespace Corvane
