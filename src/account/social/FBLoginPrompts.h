#pragma once
// The Facebook binding prompts: "Common/FBLoginFirst" offers Facebook only,
// "Common/FBLoginSecond" Facebook or Apple with the benefits described; the
// server switch ClientMgr::FacebookDescIsOpen picks the style. Every opener
// goes through OpenFacebookBindingPrompt, which reports the opener's source
// to the analytics once. A binding that fails or is cancelled leaves the
// prompt open and the account as it was; a successful Facebook binding
// closes it and takes the Facebook button off the lobby's list.
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class FBLoginPromptBase : public UIWindow {
 public:
  static constexpr const char* kFirstPath = "Common/FBLoginFirst";
  static constexpr const char* kSecondPath = "Common/FBLoginSecond";
  static constexpr float kWaitingTimeOut = 30;

  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> Panel;               // "FBLoginFirst"
    engine::Ref<engine::Button> ButtonLaterButton1;      // "FBLoginFirst/LaterButton"
    engine::Ref<engine::Button> ButtonFirstButton1;      // "FBLoginFirst/FirstButton"
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  Bindings view;

  // The pop analytics with the opener's source (marked automatic).
  void SendBI(const std::string& source);

  void PrivateAwake() override;
  // An optional text argument is the opener's source (SendBI is sent for it).
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy = false) override;
  void OnReloadWindow() override {}

  void OnLaterClick();
  void OnFacebookClick();

 protected:
  void CloseAsDone();
  bool closing_ = false;
  int openings_ = 0;
};

class FBLoginFirstController : public FBLoginPromptBase {};

class FBLoginSecondController : public FBLoginPromptBase {
 public:
  class SecondBindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> ButtonAppleButton1;      // "FBLoginFirst/AppleButton"
    engine::Ref<engine::GameObject> AppleLoginedNode;    // ".../AppleButton/Image/BurronText_LogedIn"
    engine::Ref<engine::GameObject> FBLoginNode;         // ".../FirstButton/Image/BurronText_LogedIn"
    engine::Ref<engine::GameObject> AppleUnLogin;        // ".../AppleButton/Image/BurronText_Black"
    engine::Ref<engine::GameObject> FBUNLogin;           // ".../FirstButton/Image/BurronText_Blue"
    SecondBindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  SecondBindings second;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnAppleClick();
};

// Opens the prompt the server switch picks ("Common/FBLoginSecond" when on,
// else "Common/FBLoginFirst") and sends its pop analytics with `source`.
// Null when no prompt opened.
FBLoginPromptBase* OpenFacebookBindingPrompt(const std::string& source, UIWindowType type = UIWindowType::Normal);
// The same with the style already chosen by the caller.
FBLoginPromptBase* OpenFacebookBindingPrompt(bool second, const std::string& source,
                                             UIWindowType type = UIWindowType::Normal);

}  // namespace Corvane
