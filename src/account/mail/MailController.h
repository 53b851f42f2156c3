#pragma once
// The window "Common/Mail": one system mail with its title, its message
// (links and an optional picture from the web), up to three rewards, the
// time left before it expires, and the buttons that claim it or, for a
// questionnaire, open its web page (https only) and claim it. Opened with
// the mail id: from a mailbox row as a normal window, by the lobby as a
// pop-up on "POP_ANNOUNCEMENT". It shows the mail as it was when it opened.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace Corvane {

class LinkImageText;
class LocalizeText;

class MailController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/Mail";
  static constexpr int MaxItemNum = 3;

  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Animator> AnimatorOpenMail;         // "Floor"
    engine::Ref<engine::Transform> TransformBonus;          // ".../Bonus"
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<LinkImageText> TextMailContent;
    engine::Ref<engine::Button> ButtonOkButton, ButtonGotoButton, CloseButton;
    engine::Ref<LocalizeText> DeleteTimeText;
    engine::Ref<engine::Image> ImageImage;
    struct Slot {
      engine::Ref<engine::GameObject> Item;
      engine::Ref<engine::Image> Icon;
      engine::Ref<LocalizeText> Number;
    };
    Slot slots[MaxItemNum];
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  // The remaining-time text for `left` ms (nothing when below 0): whole days
  // and hours above one day, else hours (two digits or more) and minutes.
  static std::string RemainingTimeText(int64_t leftMs);
  // The questionnaire address for the current language, else the mail's link.
  static std::string QuestionnaireAddress(const std::string& mailId);

  Bindings view;
  std::string MailId;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;

  void OnButtonOkButtonClick();
  void OnButtonGotoButtonClick();
  void OnCloseClick();

 private:
  void LoadPicture(const std::string& url);
  void ClearImage();
  void Close();
  bool closing_ = false;
  int openings_ = 0;
  std::shared_ptr<engine::Sprite> picture_;
};

}  // namespace Corvane
