#pragma once
// The settings window "Common/Set": music and sound switches, the language
// list, the discard mode, the Facebook link, the e-mail binding, the "save
// your progress" window (while an account is left to link), player support,
// and the player id and resource version. It reads the settings each time it opens, so a
// change made in the level's pause window shows next time. Opened as a
// Normal window by the lobby's settings entry:
//
//   SetController::Open();
#include <memory>
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"
#include "ui/views/SetView.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace CorvaneKit::Storage {
class StorageCommon;
}

namespace Corvane {

class SetController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/Set";
  static constexpr const char* kChooseLanguagePath = "Common/ChooseLanguage";
  static constexpr const char* kContactRedPoint = "menu.set.contact_us";

  static SetController* Open();

  // The widgets the window finds by path.
  class Lookups : public CodeGenView {
   public:
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> MusicButton;
    engine::Ref<engine::GameObject> MusicOpenSp, MusicCloseSp;
    engine::Ref<engine::Button> SoundButton;
    engine::Ref<engine::GameObject> SoundOpenSp, SoundCloseSp;
    engine::Ref<engine::Button> MultilingualButton;
    engine::Ref<engine::Button> FBButton;
    engine::Ref<engine::GameObject> FBLoginNode, FBUNLogin;
    engine::Ref<engine::Button> ContactButton;
    engine::Ref<engine::GameObject> ContactReminder;
    engine::Ref<engine::Button> CookingDiscardButton;
    engine::Ref<engine::Text> PlayerIdText;
    engine::Ref<engine::Text> VersionText;
    engine::Ref<engine::Button> AppleButton;
    engine::Ref<engine::GameObject> AppleLoginedNode, AppleUnLogin;
    engine::Ref<engine::Button> EmailButton;
    engine::Ref<engine::GameObject> EmailBoundNode, EmailUnboundNode;
    engine::Ref<engine::Button> SaveProgressButton;
    engine::Ref<engine::Button> RestoreButton;
    engine::Ref<engine::Button> DeleteProgressButton;
    engine::Ref<engine::Transform> AniNode;  // "Set", the node the open and close animations scale
    Lookups();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  SetView _view;
  Lookups ui;
  // The shared save record, taken at wake (null while the save is not loaded).
  CorvaneKit::Storage::StorageCommon* StorageCommon = nullptr;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;

  void ReloadUi();
  void SetMusicUi();
  void SetSoundUi();

  void OnClickMusicButton();
  void OnClickSoundButton();
  void OnClickMultilingualButton();
  void OnClickFBButton();
  void OnClickContactButton();
  void OnDiscardSet();
  void OnClickCloseButton();
  void OnAppleLoginClick();
  // Opens the e-mail binding window (it binds, shows or unbinds the address).
  void OnClickEmailButton();
  // Opens the "save your progress" window in its binding mode.
  void OnClickSaveProgressButton();
  void DeleteAcount();

 private:
  bool closing_ = false;
};

}  // namespace Corvane
