/*
 * Drives the login screen, from the starting grants to the jump into the game. Play and Facebook
 * both end in ContinueIntoGame, which picks the world or the first level, while Apple goes through
 * a window of its own. A failed login behind the play button still lets the player in; a failed
 * Facebook binding shows a notice and stays here. The account buttons follow the binding state
 * through OnLoginStateChanged, which runs on opening and on each "LOGIN_STATE_CHANGED" event.
 */
#include "account/LoginController.h"

#include "account/AccountManager.h"
#include "account/AppleLoginController.h"
#include "account/social/AppleLoginManager.h"
#include "analytics/GameBIManager.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/LocalizationManager.h"
#include "config/PlayerPropertiesManager.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "level/helpers/GameHelper.h"
#include "plugins/adaptra/IDataStatProvider.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/NoticeController.h"
#include "ui/WaitingController.h"
#include "world/ClientMgr.h"
#include "world/EnterGameParm.h"

ENGINE_REGISTER_COMPONENT(LoginController);

namespace {
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using CorvaneKit::Account::AccountManager;
using CorvaneKit::Storage::StorageManager;

// Gives null both when the object is not found and when it has no Button, so the callers test the
// result before use.
engine::Button* ButtonUnder(engine::GameObject* root, const char* name) {
  engine::GameObject* go = root->Find(name);
  return go ? go->GetComponent<engine::Button>() : nullptr;
}

// A save that could not be read was played from its last good copy, or a new
// save started in its place: the player hears of it once, here.
void TellWhatBecameOfTheSave() {
  // Each case either returns or sets the key. A value added to SaveRecovery needs a case here too,
  // or the lookup below would get a null key.
  const char* key = nullptr;
  switch (StorageManager::Instance()->TakeStartRecovery()) {
    case StorageManager::SaveRecovery::None: return;
    case StorageManager::SaveRecovery::RestoredFromCopy: key = LoginController::kSaveRestoredTextKey; break;
    case StorageManager::SaveRecovery::NewSave: key = LoginController::kSaveRestartedTextKey; break;
  }
  NoticeUIData notice;
  notice.DescString = Corvane::LocalizationManager::Instance().GetLocalizedString(key);
  NoticeController::OpenCommonConfirmWindow(std::move(notice));
}
// The starting grants of a new installation. The amounts go through the
// economy's models, so each is sent as an item change for a created profile.
void GrantFirstStart() {
  // The amounts are worked out for the current time stamp, and the same values also supply the
  // push time stored below.
  const CorvaneKit::Storage::FirstStartValues values =
      Corvane::GameConfigManager::Instance()->FirstStartValues(CommonUtils::GetTimeStamp());
  // One reason object serves all the grants, so diamonds, coins, energy and boosts are reported
  // under the same cause.
  const RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_CREATE_PROFILE);
  auto& cook = StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  Corvane::DiamondModel::Instance()->AddDiamond(values.gemInitialAmount, reason, Corvane::GetWay::Free, true);
  Corvane::CoinModel::Instance()->AddCoin(values.coinInitialAmount, reason, true);
  Corvane::EnergyModel::Instance()->AddEnergy(values.maxUserEnergy, reason, Corvane::GetWay::Free);
  cook.AdRemoveInterstitialVersioon = 1;
  // One AddBoost per entry of the configured table; an empty table grants no boosts.
  for (const auto& [boostId, amount] : values.boostInitAmounts)
    Corvane::StoreUIModel::Instance()->AddBoost(boostId, amount, Corvane::GetWay::Free, reason, true);
  cook.PushBundle->LastPushTime = values.nowMs;
  cook.CloseMainUIGuide = true;
}

}  // namespace

void LoginController::PrivateAwake() {
  isPlayDefaultOpenAudio = false;
  isPlayDefaultCloseAudio = false;
  playButton_ = ButtonUnder(gameObject(), "PlayButton");
  facebookButton_ = ButtonUnder(gameObject(), "FacebookButton");
  appleLoginButton_ = ButtonUnder(gameObject(), "AppleButton");
  if (playButton_) playButton_->onClick.Add([this] { OnClickPlayButton(); });
  if (facebookButton_) facebookButton_->onClick.Add([this] { OnClickFacebookButton(); });
  if (appleLoginButton_) appleLoginButton_->onClick.Add([this] { OnAppleLoginClick(); });
  // Only a starting state: OnOpenWindow sets both buttons again from the account's bindings.
  if (facebookButton_) facebookButton_->gameObject()->SetActive(true);
  if (appleLoginButton_) appleLoginButton_->gameObject()->SetActive(false);
  EventDispatcher::Instance()->AddEventListener("LOGIN_STATE_CHANGED", this, &LoginController::OnLoginStateChanged);
}

// The dispatcher was given this object's pointer in PrivateAwake, so the listener has to be
// removed with the same event name and method before the object goes.
void LoginController::OnDestroy() {
  EventDispatcher::Instance()->RemoveEventListener("LOGIN_STATE_CHANGED", this, &LoginController::OnLoginStateChanged);
}

void LoginController::OnOpenWindow(const Args&) {
  // The handler ignores its argument, so a local event is enough to run the same button update on
  // opening, without dispatching to other listeners.
  BaseEvent none("LOGIN_STATE_CHANGED");
  OnLoginStateChanged(none);
}

void LoginController::Start() {
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ENTER_LOGIN_SCREEN);
  // The starting grants, once per installation.
  StorageManager::Instance()->RunOnce(&GrantFirstStart);
  TellWhatBecameOfTheSave();
}

void LoginController::OnLoginStateChanged(BaseEvent&) {
  if (facebookButton_) facebookButton_->gameObject()->SetActive(!AccountManager::Instance()->HasBindFacebook());
  // The Apple button opens the "save your progress" window; it shows while
  // an Apple account can still be linked there.
  if (appleLoginButton_)
    appleLoginButton_->gameObject()->SetActive(CorvaneKit::Account::AppleLoginManager::Instance()->CanShowAppleLogin());
}

void LoginController::SendLoginEvent() {
  // Without a data provider the event is dropped and the login goes on.
  if (auto* stats = Adaptra::SDK::GetInstance().dataProvider()) stats->TrackEvent("social_login", 0, "{}");
}

// Runs only after a success: the play button calls it before ContinueIntoGame, the Facebook button
// after it.
void LoginController::ActionAfterLogin() {
  CorvaneKit::Network::PlayerProperties::PlayerPropertiesManager::Instance()->Init();
  Corvane::StoreUIModel::Instance()->TryGetNewStoreTest();
  Corvane::AdLogicManager::Instance()->RecordLoginTime();
}

// Goes to the world when the first guide group is done, or, if asked to look, when the first level
// is passed; otherwise straight into the first level. For a player who passed that level with the
// guide group not done, true leads to the world and false into the level again.
void LoginController::ContinueIntoGame(bool lookAtFirstLevel) {
  if (Corvane::GameHelper::GetGameGuideState(kFirstGuideGroup) ||
      (lookAtFirstLevel && CommonUtils::IsPassedLevel(kFirstLevelId))) {
    ClientMgr::Instance()->BeforeEnterWorld(EnterWorldParm{});
    return;
  }
  GameBIManager::Instance()->EnterLevel(kFirstLevelId, false);
  Corvane::EnterGameParm parm;
  parm.LevelID = kFirstLevelId;
  // The loading scene receives the scene to go on to and that scene's parameters. Without a scene
  // machine no change takes place.
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {SceneType::Game, parm});
}

void LoginController::OnClickPlayButton() {
  Corvane::WaitingManager::Instance()->OpenWindow(30, 0.5f);
  Corvane::AudioManager::PlaySound("sfx_button_s");
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_TAP_PLAY);
  // Neither callback captures the window, and what they call is static or a singleton, so they can
  // run after this screen is gone.
  AccountManager::Instance()->Login(
      [](bool ok) {
        // Only the login event, the loading event and the after-login steps depend on success.
        // With ok false the waiting window still closes and the player enters the game all the
        // same.
        if (ok) {
          SendLoginEvent();
          RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ENTER_GAME_LOADING_START);
          ActionAfterLogin();
        }
        Corvane::WaitingManager::Instance()->CloseWindow();
        ContinueIntoGame(true);
      },
      [] { Corvane::WaitingManager::Instance()->CloseWindow(); });
}

void LoginController::OnClickFacebookButton() {
  Corvane::WaitingManager::Instance()->OpenWindow(30, 0);
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_FACEBOOK_START, "login");
  engine::Ref<LoginController> self(this);
  AccountManager::Instance()->BindFacebook([self](bool ok) {
    // Closed before the result is looked at, so that neither the failure notice nor the scene
    // change happens under the waiting window.
    Corvane::WaitingManager::Instance()->CloseWindow();
    if (!ok) {
      RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_FACEBOOK_FAILURE, "login");
      NoticeUIData notice;
      notice.DescString =
          Corvane::LocalizationManager::Instance().GetLocalizedString("&key.UI_bind_fb_fail_authen_error_text");
      NoticeController::OpenCommonConfirmWindow(std::move(notice));
      // Leaves the player on the login screen, where Facebook can be tried again or play chosen
      // instead.
      return;
    }
    SendLoginEvent();
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ENTER_GAME_LOADING_START);
    RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_LOGIN_FACEBOOK_FINISH, "login");
    // Only the button needs the window, so a window destroyed meanwhile skips this line and the
    // entry into the game still happens.
    if (self && self->facebookButton_) self->facebookButton_->gameObject()->SetActive(false);
    // This path does not look at the first level's result.
    ContinueIntoGame(false);
    ActionAfterLogin();
  });
}

void LoginController::OnAppleLoginClick() {
  // Sends no request from this screen; the opened window takes over, and InitFromLogin is skipped
  // when none could be opened.
  if (auto* window = Corvane::AppleLoginController::Open()) window->InitFromLogin();
}
