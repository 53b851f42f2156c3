/*
 * Draws the settings window and carries out its buttons. PrivateAwake binds widgets and listeners,
 * and each opening then redraws everything through ReloadUi. The switches, account links and
 * player ID live outside the window, so a switch handler changes SetModel first and redraws from
 * it. The Facebook, Apple and save-progress paths end in OnClickCloseButton, where closing_ keeps
 * a second closing from starting. Callbacks hold a Ref to the window, because it may be gone by
 * the time they run.
 */
#include "lobby/settings/SetController.h"

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/CommonUtilsUiRoot.h"
#include "assets/VersionManager.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/LobbyAccountSeams.h"
#include "lobby/settings/ChooseLanguageController.h"
#include "lobby/settings/CookingDiscardSelectController.h"
#include "lobby/settings/SettingsSeams.h"
#include "lobby/support/ContactUsController.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/RedPointController.h"
#include "world/ClientMgr.h"
#include "world/SetModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::SetController, SetController);

namespace Corvane {
namespace {

using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Storage::StorageManager;
constexpr const char* kClick = "sfx_button_s";
constexpr float kAppleLinkTimeOut = 30;

// Accepts a null object, so callers can pass widgets the layout lacks, and avoids a SetActive call
// that would change nothing.
void SetShown(engine::GameObject* go, bool shown) {
  if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

// Connects a button to a member function. A button missing from the layout is skipped and the
// others still work; the Ref is tested at each click, before the handler is called.
void Bind(engine::Button* button, SetController* window, void (SetController::*handler)()) {
  if (!button) return;
  engine::Ref<SetController> self(window);
  CommonUtils::AddClickListener(button, [self, handler] {
    if (SetController* w = self.Get()) (w->*handler)();
  });
}

// The button's target graphic becomes the shown icon's image; "sp1" shows
// while the switch is on, "sp2" while it is off.
void DrawSwitch(engine::Button* button, engine::GameObject* on, engine::GameObject* off, bool closed) {
  // If the icon to show is missing or carries no Image, the button keeps its earlier target
  // graphic, and both icons are still switched below.
  engine::GameObject* shown = closed ? off : on;
  if (button && shown)
    if (auto* image = shown->GetComponent<engine::Image>()) button->targetGraphic = image;
  SetShown(on, !closed);
  SetShown(off, closed);
}

}  // namespace

// The two-argument Bind calls tie layout paths to fields; they are not the three-argument helper
// above, which adds click listeners. A path has to match the layout's object names exactly, odd
// spellings included.
SetController::Lookups::Lookups() {
  Bind("Set", AniNode);
  Bind("Set/bt/close", CloseButton);
  Bind("Set/ButtonObject/ButtonMusic", MusicButton);
  Bind("Set/ButtonObject/ButtonMusic/sp1", MusicOpenSp);
  Bind("Set/ButtonObject/ButtonMusic/sp2", MusicCloseSp);
  Bind("Set/ButtonObject/ButtonSound", SoundButton);
  Bind("Set/ButtonObject/ButtonSound/sp1", SoundOpenSp);
  Bind("Set/ButtonObject/ButtonSound/sp2", SoundCloseSp);
  Bind("Set/ButtonObject/ButtonMultilingual", MultilingualButton);
  Bind("Set/FBButton", FBButton);
  Bind("Set/FBButton/Image/BurronText_LogedIn", FBLoginNode);
  Bind("Set/FBButton/Image/BurronText_Blue", FBUNLogin);
  Bind("Set/ContactButton", ContactButton);
  Bind("Set/ContactButton/Image/Reminder", ContactReminder);
  Bind("Set/CookingDiscardButton", CookingDiscardButton);
  Bind("Set/Text/UserID", PlayerIdText);
  Bind("Set/Text/Version", VersionText);
  Bind("Set/AppleButton", AppleButton);
  Bind("Set/AppleButton/Image/BurronText_LogedIn", AppleLoginedNode);
  Bind("Set/AppleButton/Image/BurronText_Black", AppleUnLogin);
  Bind("Set/EmailButton", EmailButton);
  Bind("Set/EmailButton/Image/BurronText_LogedIn", EmailBoundNode);
  Bind("Set/EmailButton/Image/BurronText_Email", EmailUnboundNode);
  Bind("Set/SaveProgressButton", SaveProgressButton);
  Bind("Set/RestoreButton", RestoreButton);
  Bind("Set/DeleteProgressButton", DeleteProgressButton);
}

bool SetController::Lookups::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

SetController* SetController::Open() {
  return UIManager::Instance()->OpenWindow<SetController>(kPath, UIWindowType::Normal);
}

void SetController::PrivateAwake() {
  // Null while the save is not loaded. The pointer is fetched once here, and ReloadUi checks it
  // before reading the player ID.
  StorageCommon = StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  _view.FindChildren(transform(), true);
  ui.FindChildren(transform(), false);
  if (engine::GameObject* reminder = ui.ContactReminder.Get())
    reminder->GetOrAddComponent<RedPointController>()->SetData(kContactRedPoint);

  // Hidden once here. ReloadUi does not touch these three, so reopening or redrawing the window
  // does not bring them back.
  if (ui.RestoreButton) SetShown(ui.RestoreButton->gameObject(), false);
  if (ui.AppleButton) SetShown(ui.AppleButton->gameObject(), false);
  if (ui.DeleteProgressButton) SetShown(ui.DeleteProgressButton->gameObject(), false);

  // Listeners are added here and not in OnOpenWindow, because adding them again at each opening
  // would make one tap run its handler several times.
  Bind(ui.CloseButton.Get(), this, &SetController::OnClickCloseButton);
  Bind(ui.MusicButton.Get(), this, &SetController::OnClickMusicButton);
  Bind(ui.SoundButton.Get(), this, &SetController::OnClickSoundButton);
  Bind(ui.MultilingualButton.Get(), this, &SetController::OnClickMultilingualButton);
  Bind(ui.FBButton.Get(), this, &SetController::OnClickFBButton);
  Bind(ui.ContactButton.Get(), this, &SetController::OnClickContactButton);
  Bind(ui.CookingDiscardButton.Get(), this, &SetController::OnDiscardSet);
  Bind(ui.AppleButton.Get(), this, &SetController::OnAppleLoginClick);
  Bind(ui.DeleteProgressButton.Get(), this, &SetController::DeleteAcount);
  Bind(ui.EmailButton.Get(), this, &SetController::OnClickEmailButton);
  Bind(ui.SaveProgressButton.Get(), this, &SetController::OnClickSaveProgressButton);
}

void SetController::OnOpenWindow(const Args&) {
  // Cleared at each opening; if it stayed true from an earlier closing, OnClickCloseButton would
  // return at once and the window could not be closed.
  closing_ = false;
  if (ui.AniNode) CommonUtils::TweenOpen(ui.AniNode.Get());
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SETTINGS_OPEN);
  ReloadUi();
}

// Reads each value anew from its source, so calling it again is enough to bring the window up to
// date after a change elsewhere.
void SetController::ReloadUi() {
  if (ui.PlayerIdText) {
    // Without a loaded save the ID falls back to 0, and the line is still shown.
    const std::uint64_t playerId = StorageCommon ? StorageCommon->PlayerId() : 0;
    ui.PlayerIdText->SetText("User: " + CorvaneKit::Utils::PlayerIdToString(playerId));
  }
  if (ui.VersionText) ui.VersionText->SetText(CorvaneKit::Asset::VersionManager::Instance()->GetResDesplayVersion());
  SetMusicUi();
  SetSoundUi();
  // The linked and unlinked looks are set from one value, so exactly one of them shows; the email
  // pair below works the same way.
  const bool facebook = LobbyAccountHooks::HasBindFacebook();
  SetShown(ui.FBLoginNode.Get(), facebook);
  SetShown(ui.FBUNLogin.Get(), !facebook);
  ISettingsServices& services = SettingsServices::Get();
  const bool email = services.HasBindEmail();
  SetShown(ui.EmailBoundNode.Get(), email);
  SetShown(ui.EmailUnboundNode.Get(), !email);
  // Decided only when the window is redrawn, so a change in CanSaveProgress while it is open shows
  // at the next ReloadUi.
  if (ui.SaveProgressButton) SetShown(ui.SaveProgressButton->gameObject(), services.CanSaveProgress());
}

void SetController::SetMusicUi() {
  DrawSwitch(ui.MusicButton.Get(), ui.MusicOpenSp.Get(), ui.MusicCloseSp.Get(), SetModel::MusicClose());
}

void SetController::SetSoundUi() {
  DrawSwitch(ui.SoundButton.Get(), ui.SoundOpenSp.Get(), ui.SoundCloseSp.Get(), SetModel::SoundClose());
}

void SetController::OnClickMusicButton() {
  AudioManager::PlaySound(kClick);
  // The setting is flipped before the redraw and the event, since both read it back. Turning music
  // off draws "sp2" and sends "0" as the last argument; turning it on draws "sp1" and sends "1".
  SetModel::MusicClose(!SetModel::MusicClose());
  SetMusicUi();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_MUSIC_SET, "0", SetModel::MusicClose() ? "0" : "1");
}

void SetController::OnClickSoundButton() {
  // Switching sounds off is silent; switching them on clicks.
  SetModel::SoundClose(!SetModel::SoundClose());
  SetSoundUi();
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SOUND_SET, "0", SetModel::SoundClose() ? "0" : "1");
  // Played after the switch has changed, unlike in the music handler, so that the new sound
  // setting applies to this very click.
  AudioManager::PlaySound(kClick);
}

void SetController::OnClickMultilingualButton() {
  // The settings window stays open underneath; the language list itself deals with saving and
  // reloading.
  UIManager::Instance()->OpenWindow<ChooseLanguageController>(kChooseLanguagePath, UIWindowType::Normal);
}

void SetController::OnClickFBButton() {
  // An account that is already linked leaves the button without effect, so no second login is
  // offered.
  if (LobbyAccountHooks::HasBindFacebook()) return;
  // The settings window makes way for the prompt; with no prompt it stays.
  if (SettingsServices::Get().OpenFacebookLoginPrompt(ClientMgr::Instance()->FacebookDescIsOpen, "settings"))
    OnClickCloseButton();
}

void SetController::OnClickContactButton() {
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_CONTACT_US, "settings");
  ContactUsController::Open();
}

void SetController::OnDiscardSet() {
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_DISCARDMODE_POP, "0");
  CookingDiscardSelectController::Open();
}

void SetController::OnClickCloseButton() {
  // A second tap during the closing tween, or a finished login that arrives then, must not start
  // another tween and close the window twice.
  if (closing_) return;
  closing_ = true;
  engine::Ref<SetController> self(this);
  auto close = [self] {
    if (SetController* w = self.Get()) w->CloseWindowWithinUIMgr(true);
  };
  // With an animation node the window closes only when the tween ends; without one it closes at
  // once. The Ref covers a window destroyed in between.
  if (ui.AniNode) CommonUtils::TweenClose(ui.AniNode.Get(), close);
  else close();
}

void SetController::OnAppleLoginClick() {
  if (LobbyAccountHooks::HasBindApple()) return;
  // Opened before BindApple, so that a callback running inside that call already finds the waiting
  // window to close.
  WaitingManager::Instance()->OpenWindow(kAppleLinkTimeOut, 0);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_APPLE_START, "setting");
  ISettingsServices& services = SettingsServices::Get();
  services.SetAdSpecialOrder();
  engine::Ref<SetController> self(this);
  // There are three ways out: the first callback with success or failure, the second callback, or
  // a false return. Each closes the waiting window and sends one finish or failure event.
  const bool started = services.BindApple(
      [self](bool success) {
        // Comes before the window is checked and goes through the manager, so the waiting window
        // is removed even if the settings are already gone.
        WaitingManager::Instance()->CloseWindow();
        if (!success) {
          RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_APPLE_FAILURE, "setting");
          // Only this failure shows a notice. The settings stay open behind it, so the player can
          // try again.
          NoticeUIData data;
          data.DescString =
              LocalizationManager::Instance().GetLocalizedString("&key.UI_bind_Apple_fail_authen_error_text");
          NoticeController::OpenCommonConfirmWindow(std::move(data));
          return;
        }
        // Only the closing depends on the window; the finish event below is sent whether or not it
        // still exists.
        if (SetController* w = self.Get()) w->OnClickCloseButton();
        RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_APPLE_FINISH, "setting");
      },
      [] {
        WaitingManager::Instance()->CloseWindow();
        RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_APPLE_FAILURE, "setting");
      });
  // A false return is taken to mean that neither callback runs; if one did as well, the failure
  // would be counted twice.
  if (!started) {
    WaitingManager::Instance()->CloseWindow();
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_APPLE_FAILURE, "setting");
  }
}

void SetController::OnClickEmailButton() {
  AudioManager::PlaySound(kClick);
  SettingsServices::Get().OpenEmailBinding();
}

void SetController::OnClickSaveProgressButton() {
  AudioManager::PlaySound(kClick);
  // The settings make way for the window, as for the Facebook prompt.
  if (SettingsServices::Get().OpenSaveProgress()) OnClickCloseButton();
}

// Hands over to the services and leaves this window open, as the email button does.
void SetController::DeleteAcount() { SettingsServices::Get().OpenAccountDeletion(false); }

}  // namespace Corvane
