/*
 * Drives the two styles of the Facebook binding prompt: a shared base handles the Later and
 * Facebook buttons, and the second style adds Apple sign-in. OpenFacebookBindingPrompt picks the
 * layout and reports the opening. A bind shows the waiting window, then finishes in a callback
 * that may come after the prompt is gone, so the callbacks hold a checked reference. The closing_
 * flag and the openings_ counter keep a late tap or tween from closing the wrong opening.
 */
#include "account/social/FBLoginPrompts.h"

#include <functional>
#include <memory>
#include <utility>

#include "account/AccountManager.h"
#include "account/social/FBModel.h"
#include "analytics/GameBIManager.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "config/LocalizationManager.h"
#include "config/PlayerPropertiesManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "level/helpers/GameHelper.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "plugins/adaptra/IDataStatProvider.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"
#include "ui/WindowTweens.h"
#include "world/ClientMgr.h"
#include "world/EnterGameParm.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(FBLoginFirstController);
ENGINE_REGISTER_COMPONENT(FBLoginSecondController);

using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Account::AccountManager;

namespace {

constexpr const char* kClickSound = "sfx_button_s";
constexpr int kFirstLevelId = 1011;

// Accepts null, so a layout that lacks one of the optional nodes still opens.
void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

void OpenNotice(const char* key) {
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString(key);
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

// The binding prompt's flag of a first offer ends with any closing or bind.
void ClearFirstBindPop() { FBModel::Instance()->IsFirstBindPop = false; }

}  // namespace

// ---- both styles ----

FBLoginPromptBase::Bindings::Bindings() {
  Bind("FBLoginFirst", Panel);
  Bind("FBLoginFirst/LaterButton", ButtonLaterButton1);
  Bind("FBLoginFirst/FirstButton", ButtonFirstButton1);
}

bool FBLoginPromptBase::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void FBLoginPromptBase::SendBI(const std::string& source) {
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_POP, source, {}, {}, {}, 0, true);
}

void FBLoginPromptBase::PrivateAwake() {
  view.FindChildren(gameObject()->transform(), false);
  if (view.ButtonLaterButton1) view.ButtonLaterButton1->onClick.Add([this] { OnLaterClick(); });
  if (view.ButtonFirstButton1) view.ButtonFirstButton1->onClick.Add([this] { OnFacebookClick(); });
}

void FBLoginPromptBase::OnOpenWindow(const Args& objs) {
  closing_ = false;
  // Numbers each opening so that a closing tween can tell its own from a later one. If Later is
  // tapped in opening 3 and the window is opened again as 4 before the tween ends, 3 no longer
  // equals 4 and the new prompt stays.
  ++openings_;
  if (view.Panel) WindowTweens::Open(view.Panel.Get());
  if (!objs.empty()) {
    // any_cast matches the exact type, so a std::string and a string literal stored as const char*
    // need separate tries. An argument of another type is passed over without a report.
    if (const auto* source = std::any_cast<std::string>(&objs[0])) SendBI(*source);
    else if (const auto* text = std::any_cast<const char*>(&objs[0]); text && *text) SendBI(*text);
  }
}

// Runs for a close by either button or from elsewhere, so the first-offer flag does not outlive
// the prompt.
void FBLoginPromptBase::OnCloseWindow(bool) { ClearFirstBindPop(); }

void FBLoginPromptBase::OnLaterClick() {
  if (closing_) return;
  // Set before the tween starts, so a second tap during the animation neither reports nor closes
  // again.
  closing_ = true;
  AudioManager::PlaySound(kClickSound);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_LATER);
  // The tween can end after the window is destroyed; the reference then tests false, where a
  // captured this would dangle.
  engine::Ref<FBLoginPromptBase> self(this);
  WindowTweens::Close(view.Panel ? view.Panel.Get() : gameObject(), [self, opening = openings_] {
    // Opened again while the tween ran: that close no longer applies.
    if (self && self->openings_ == opening) self->CloseWindowWithinUIMgr(true, true);
  });
}

void FBLoginPromptBase::OnFacebookClick() {
  AudioManager::PlaySound(kClickSound);
  // Opened before the bind starts, so that a callback that answers at once finds the waiting
  // window there to close.
  WaitingManager::Instance()->OpenWindow(kWaitingTimeOut, 0);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_BIND, "popup");
  AdLogicManager::Instance()->specialOrder(true);
  engine::Ref<FBLoginPromptBase> self(this);
  AccountManager::Instance()->BindFacebook([self](bool success) {
    WaitingManager::Instance()->CloseWindow();
    ClearFirstBindPop();
    // A failed bind leaves the prompt open behind the notice, and closing_ is untouched, so the
    // player can try again.
    if (!success) {
      RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_BIND_FACEBOOK_FAIL, "UNKNOWN", {}, {}, "False");
      OpenNotice("&key.UI_bind_fb_fail_authen_error_text");
      return;
    }
    // Only this step needs the prompt. The waiting window, the flag and the activity button are
    // dealt with even if the player has closed it meanwhile.
    if (FBLoginPromptBase* prompt = self.Get()) prompt->CloseAsDone();
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(
        static_cast<int>(MainUIActivityButtonListController::ButtonType::Facebook)));
  });
}

void FBLoginPromptBase::CloseAsDone() {
  // When Later was tapped while the bind was running, its tween already owns the close, and this
  // call does nothing.
  if (closing_) return;
  closing_ = true;
  CloseWindowWithinUIMgr(true, false);
}

// ---- the second style ----

FBLoginSecondController::SecondBindings::SecondBindings() {
  // The paths must match the layout's node names letter for letter, "BurronText" included;
  // correcting the spelling here alone would break the lookup.
  Bind("FBLoginFirst/AppleButton", ButtonAppleButton1);
  Bind("FBLoginFirst/AppleButton/Image/BurronText_LogedIn", AppleLoginedNode);
  Bind("FBLoginFirst/FirstButton/Image/BurronText_LogedIn", FBLoginNode);
  Bind("FBLoginFirst/AppleButton/Image/BurronText_Black", AppleUnLogin);
  Bind("FBLoginFirst/FirstButton/Image/BurronText_Blue", FBUNLogin);
}

bool FBLoginSecondController::SecondBindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void FBLoginSecondController::PrivateAwake() {
  // The base must run first, as it finds the shared buttons and attaches their handlers; the
  // lookup below covers just the nodes this style adds.
  FBLoginPromptBase::PrivateAwake();
  second.FindChildren(gameObject()->transform(), false);
  if (second.ButtonAppleButton1) second.ButtonAppleButton1->onClick.Add([this] { OnAppleClick(); });
}

void FBLoginSecondController::OnOpenWindow(const Args& objs) {
  FBLoginPromptBase::OnOpenWindow(objs);
  const bool bound = AccountManager::Instance()->HasBindFacebook();
  // Exactly one of the two labels shows: with Facebook bound the logged-in text appears and the
  // other is hidden.
  SetShown(second.FBLoginNode.Get(), bound);
  SetShown(second.FBUNLogin.Get(), !bound);
}

void FBLoginSecondController::OnAppleClick() {
  AccountManager* account = AccountManager::Instance();
  // Leaves before the waiting window opens, since no callback would follow to close it.
  if (account->HasBindApple()) return;
  WaitingManager::Instance()->OpenWindow(kWaitingTimeOut, 0);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_APPLE_START, "login");
  engine::Ref<FBLoginSecondController> self(this);
  account->BindApple(
      [self](bool success) {
        WaitingManager::Instance()->CloseWindow();
        if (!success) {
          RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_APPLE_FAILURE, "login");
          OpenNotice("&key.UI_Apple_accesstoken_ru_pwchange_text");
          return;
        }
        // The social login is tracked only for a player with no Facebook account bound, and only
        // when a data provider is present.
        if (!AccountManager::Instance()->HasBindFacebook()) {
          if (Adaptra::IDataStatProvider* stats = Adaptra::SDK::GetInstance().dataProvider())
            stats->TrackEvent("social_login", 0, "{}");
        }
        RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ENTER_GAME_LOADING_START);
        RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_APPLE_FINISH, "login");
        EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("LOGIN_STATE_CHANGED"));
        // A player whose guide state 1 is set goes on to the world. Otherwise the first level is
        // reported and loaded, with kFirstLevelId used for both so that they agree.
        if (GameHelper::GetGameGuideState(1)) {
          ClientMgr::Instance()->BeforeEnterWorld(EnterWorldParm{});
        } else {
          GameBIManager::Instance()->EnterLevel(kFirstLevelId, false);
          EnterGameParm parm;
          parm.LevelID = kFirstLevelId;
          // The Loading scene comes first and is handed the Game scene and its level as what
          // follows. Without a state machine no scene change is asked for, and the steps below
          // still run.
          if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {SceneType::Game, parm});
        }
        CorvaneKit::Network::PlayerProperties::PlayerPropertiesManager::Instance()->Init();
        StoreUIModel::Instance()->TryGetNewStoreTest();
        // The scene change requested above may already have taken the prompt down, so the
        // reference is tested only now, at the point of use.
        if (FBLoginSecondController* prompt = self.Get()) prompt->CloseAsDone();
      },
      [] {
        // This second callback has no result to look at: it closes the waiting window and reports
        // a failure, but shows no notice and leaves the prompt open.
        WaitingManager::Instance()->CloseWindow();
        RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_APPLE_FAILURE, "login");
      });
}

// ---- the opening rule ----

FBLoginPromptBase* OpenFacebookBindingPrompt(bool second, const std::string& source, UIWindowType type) {
  const char* path = second ? FBLoginPromptBase::kSecondPath : FBLoginPromptBase::kFirstPath;
  // The cast gives null both when no window opened and when the layout's window is not a binding
  // prompt, so one check covers both cases.
  auto* prompt = dynamic_cast<FBLoginPromptBase*>(UIManager::Instance()->OpenWindow(path, type));
  if (!prompt) {
    engine::Debug::LogError(std::string("the Facebook binding prompt did not open: ") + path);
    return nullptr;
  }
  // The window was opened without arguments, so OnOpenWindow sent no report of its own. Passing
  // the source there as well would count the opening twice.
  prompt->SendBI(source);
  return prompt;
}

FBLoginPromptBase* OpenFacebookBindingPrompt(const std::string& source, UIWindowType type) {
  // The client's flag chooses the style: true opens the second layout, with the Apple button, and
  // false the first.
  return OpenFacebookBindingPrompt(ClientMgr::Instance()->FacebookDescIsOpen, source, type);
}

}  // namespace Corvane
