/*
 * Drives the end-of-level windows from opening to leaving. A window is opened from the event's UI
 * folder, binds its view in PrivateAwake and then receives its level, through Init or, for the
 * sign-out warning, inside Open. A flag per window lets the first deciding click through and
 * swallows later ones, since several buttons may share a handler. Whatever a handler still needs
 * after closing is moved or copied to a local first, because the window may not survive the close.
 */
#include "activity/roguelike/RogueLikeLevelEnd.h"

#include <utility>

#include "activity/level/ActivityUtils.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeLevelPause.h"
#include "activity/roguelike/RogueLikeLevelSeams.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/scenes/SceneParms.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "economy/LevelUiSeams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeCompletedController, RogueLikeCompletedController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeFailedController, RogueLikeFailedController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeSignOutController, RogueLikeSignOutController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RoguLikeExitController, RoguLikeExitController);

namespace Corvane {

namespace {

// Must stay equal to the type that RogueLikeInstall.cpp registers, or the event's own levels would
// no longer be recognised here.
constexpr int kRogueLikeType = 36;

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

// Joins folder and layout without adding a separator, which is why the layout names begin with a
// slash. Returns null when the event has no UI folder, so callers must test the result.
template <class W>
W* OpenIn(const char* layout) {
  const std::string folder = M().GetUiPath();
  if (folder.empty()) return nullptr;
  return UIManager::Instance()->OpenWindow<W>(folder + layout, UIWindowType::PopupTip);
}


// The number is appended after the localized text, so level 12 reads as that text followed by 12,
// in every language.
std::string LevelTitle(int activityLevelId) {
  return LocalizationManager::Instance().GetLocalizedString("&key.UI_levelstart_level_empty") +
         std::to_string(activityLevelId);
}

// The interstitial rule of the way back to the event scene.
void MarkReturn(bool won) {
  ILevelAds& ads = LevelUiServices::Ads();
  if (ads.ShouldShowInterstitial(InterstitialEnumeration::E_ReturnChooseScene, false))
    ads.SetReturnChooseSceneState(true);
  ClientMgr::Instance()->SetIsFinishLevelJustNow(true);
  ClientMgr::Instance()->SetIsLastLevelSuccess(won);
}

bool IsRogueLikeLevel(const LevelCollection* lc) { return lc && static_cast<int>(lc->ActivityType) == kRogueLikeType; }

// Lets the shared level code ask for the event's warning. It answers true only if the window
// really opened; for a level of another type, or without a UI folder, the answer is false.
class RogueLikeLevelWarning final : public ILevelUiEvents {
 public:
  int WarningRank() const override { return 1; }
  bool TryEventWarning(LevelCollection* level, std::function<void()> actionOpenLastWindow,
                       std::function<void()> closeWarningCallback, const std::string& /*failOrQuit*/) override {
    return RogueLikeSignOutController::Open(std::move(actionOpenLastWindow), std::move(closeWarningCallback), level) !=
           nullptr;
  }
};

// One static object, so that adding and removing pass the same address.
RogueLikeLevelWarning& Warning() {
  static RogueLikeLevelWarning w;
  return w;
}

}  // namespace

// ---- completed -------------------------------------------------------------------------------

RogueLikeCompletedController* RogueLikeCompletedController::Open() {
  return OpenIn<RogueLikeCompletedController>(kLayout);
}

// Both buttons share one handler: the win is stored already, so there is nothing left to choose
// but leaving.
void RogueLikeCompletedController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  roguelike_ui::Wire(this, _view.CloseButton.Get(), &RogueLikeCompletedController::OnCloseClick);
  roguelike_ui::Wire(this, _view.PlayButton.Get(), &RogueLikeCompletedController::OnCloseClick);
}

void RogueLikeCompletedController::OnOpenWindow(const Args& /*objs*/) {
  if (engine::Transform* panel = _view.Completed.Get()) CommonUtils::TweenOpen(panel);
}

// Shows the result first and stores the win at the end. A null level is kept but neither shown nor
// saved, so a later call with a real level still works; after the save, further calls change only
// the level pointer.
void RogueLikeCompletedController::Init(Corvane::LevelCollection* lc) {
  LevelCollection = lc;
  if (!lc || saved_) return;
  // A level without a result shows zeros instead of failing.
  const LevelResult* result = lc->LevelResult.get();
  roguelike_ui::SetText(_view.NormalText.Get(), std::to_string(result ? result->CurrentScore : 0));
  if (lc->CopyConfig) {
    engine::Image* image = _view.NormalImage.Get();
    // The icon follows the kind of the first goal. Type 0 uses a sprite of the event itself, 1 to
    // 3 use the common atlas, and another value leaves the layout's image as it is.
    switch (lc->CopyConfig->LevelPassType()) {
      case 0: SetEventSprite(image, "UI_RogueLike_Icon_Prop_coin"); break;
      case 1: SetAtlasSpriteIfFound(image, AtlasUtils::common, "levelstart_icon_goal_dish"); break;
      case 2: SetAtlasSpriteIfFound(image, AtlasUtils::common, "levelstart_icon_goal_praise"); break;
      case 3: SetAtlasSpriteIfFound(image, AtlasUtils::common, "levelstart_icon_goal_combocoins"); break;
      default: break;
    }
  }
  roguelike_ui::SetText(_view.ComboText.Get(), std::to_string(result ? result->ComboCoin : 0));
  roguelike_ui::SetText(_view.CoinText.Get(), std::to_string(result ? result->TipCoin : 0));
  // Read before the save adds it: a first clear shows the first-clear experience.
  roguelike_ui::SetText(_view.ExpText.Get(), std::to_string(M().GetExpForLevel(lc->ActivityLevelId)));
  // Set before OnLevelWon, so that a call to Init from inside it cannot store the win twice.
  saved_ = true;
  M().OnLevelWon(*lc);
}

// Only leaves: closes the window, marks a won return and enters the event scene. Nothing is saved
// here, since Init has done it.
void RogueLikeCompletedController::OnCloseClick() {
  if (leaving_) return;
  leaving_ = true;
  CloseWindowWithinUIMgr(true, false);
  AudioManager::PlaySound("sfx_button_s");
  MarkReturn(true);
  M().EnterActivityScene();
}

void RogueLikeCompletedController::OnClickBuffBook() { RogueLikeLevelSeams::OpenBuffBook(0); }

// ---- failed ------------------------------------------------------------------------------------

RogueLikeFailedController* RogueLikeFailedController::Open() { return OpenIn<RogueLikeFailedController>(kLayout); }

void RogueLikeFailedController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  roguelike_ui::Wire(this, _view.CloseButton.Get(), &RogueLikeFailedController::OnCloseClick);
  roguelike_ui::Wire(this, _view.ExitButton.Get(), &RogueLikeFailedController::OnCloseClick);
}

// Unlike the completed window this has no once-only guard: a repeated call rebuilds the goal rows,
// and the old ones are released by the unique_ptr.
void RogueLikeFailedController::Init(Corvane::LevelCollection* lc) {
  levelCollection = lc;
  if (!lc) return;
  rogueLikeLevelTargets =
      std::make_unique<RogueLikeLevelTargets>(_view.Targets.Get(), lc->CopyConfig, lc, true);
  roguelike_ui::SetText(_view.Title.Get(), LevelTitle(lc->ActivityLevelId));
}

// Closes, reports the result, resets the in-level guide and goes back as a loss. The flag keeps a
// second click from reporting twice.
void RogueLikeFailedController::OnCloseClick() {
  if (leaving_) return;
  leaving_ = true;
  // Taken before the close, because the member may be gone afterwards while the level is still
  // needed for the report.
  Corvane::LevelCollection* lc = levelCollection;
  CloseWindowWithinUIMgr(true, false);
  // Nothing is saved: the run stays in level and the event scene offers the revive.
  if (lc && lc->LevelResult) lc->LevelResult->SendEvent(false);
  LevelUiServices::Guides().ResetInLevelGuide();
  MarkReturn(false);
  M().EnterActivityScene();
}

// ---- sign-out warning ---------------------------------------------------------------------------

RogueLikeSignOutController* RogueLikeSignOutController::Open(std::function<void()> actionOpenLastWindow,
                                                             std::function<void()> closeWarningCallback,
                                                             Corvane::LevelCollection* lc) {
  if (!IsRogueLikeLevel(lc)) return nullptr;
  auto* window = OpenIn<RogueLikeSignOutController>(kLayout);
  if (!window) return nullptr;
  // The callbacks and the level arrive only after OpenWindow has returned, so PrivateAwake must
  // not rely on them.
  window->ActionOpenLastWindow = std::move(actionOpenLastWindow);
  window->ActionCloseWarningCallback = std::move(closeWarningCallback);
  window->LevelCollection = lc;
  return window;
}

// The close button counts as carrying on, not as quitting, so dismissing the warning never gives
// up the level.
void RogueLikeSignOutController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  roguelike_ui::Wire(this, _view.ExitButton.Get(), &RogueLikeSignOutController::OnExitClick);
  roguelike_ui::Wire(this, _view.PlayButton.Get(), &RogueLikeSignOutController::OnContinueClick);
  roguelike_ui::Wire(this, _view.CloseButton.Get(), &RogueLikeSignOutController::OnContinueClick);
  RogueLikeBuffListTableViewController::AddTo(_view.ScrollViewBuff.Get());
}

// Confirms the quit by running the close-warning callback. This window neither reports nor changes
// scene itself; that is left to the callback.
void RogueLikeSignOutController::OnExitClick() {
  if (decided_) return;
  decided_ = true;
  // Moved to a local so that it outlives the window, and called after the close so that it finds
  // the warning out of the way.
  std::function<void()> action = std::move(ActionCloseWarningCallback);
  CloseWindowWithinUIMgr(true, false);
  if (action) action();
}

// The opposite choice: runs the callback that brings the previous window back. The shared flag
// ensures that just one of the two callbacks is ever run.
void RogueLikeSignOutController::OnContinueClick() {
  if (decided_) return;
  decided_ = true;
  std::function<void()> action = std::move(ActionOpenLastWindow);
  CloseWindowWithinUIMgr(true, false);
  if (action) action();
}

// ---- exit question ------------------------------------------------------------------------------

RoguLikeExitController* RoguLikeExitController::Open() { return OpenIn<RoguLikeExitController>(kLayout); }

// Two of the three buttons lead back to the level; only ExitButton leaves it.
void RoguLikeExitController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  roguelike_ui::Wire(this, _view.CloseButton.Get(), &RoguLikeExitController::OnContinueClick);
  roguelike_ui::Wire(this, _view.YseButton.Get(), &RoguLikeExitController::OnContinueClick);
  roguelike_ui::Wire(this, _view.ExitButton.Get(), &RoguLikeExitController::OnExitClick);
}

void RoguLikeExitController::Init(Corvane::LevelCollection* lc, std::function<void()> closeWinCallback) {
  LevelCollection = lc;
  mCloseWinCallback = std::move(closeWinCallback);
}

void RoguLikeExitController::OnContinueClick() {
  if (leaving_) return;
  leaving_ = true;
  AudioManager::PlaySound("sfx_panel_out");
  std::function<void()> callback = std::move(mCloseWinCallback);
  // A moved-from std::function may still hold something, so it is emptied explicitly.
  mCloseWinCallback = nullptr;
  CloseWindowWithinUIMgr(true, false);
  if (callback) callback();
}

// Leaves without a win or a loss being recorded. The close callback is dropped first, since it
// belongs to going on with the level.
void RoguLikeExitController::OnExitClick() {
  if (leaving_) return;
  leaving_ = true;
  Corvane::LevelCollection* lc = LevelCollection;
  mCloseWinCallback = nullptr;
  // Reported while the window is still open, and with true, where the failed window passes false.
  if (lc && lc->LevelResult) lc->LevelResult->SendEvent(true);
  CloseWindowWithinUIMgr(true, false);
  // True means that the activity code has taken over the exit. The lines below are the general way
  // back to the world and must not run as well.
  if (ActivityUtils::OnClickExit(lc)) return;
  LevelUiServices::Guides().ResetInLevelGuide();
  // Set without asking ShouldShowInterstitial, unlike in MarkReturn, and the last level's success
  // flag is left untouched.
  LevelUiServices::Ads().SetReturnChooseSceneState(true);
  ClientMgr::Instance()->SetIsFinishLevelJustNow(true);
  ClientMgr::Instance()->BeforeEnterWorld(::EnterWorldParm{});
}

// The list holds a bare pointer to the static warning object, so it stays valid between these two
// calls.
void InstallRogueLikeLevelEnd() { LevelUiServices::AddEvents(&Warning()); }
void UninstallRogueLikeLevelEnd() { LevelUiServices::RemoveEvents(&Warning()); }

}  // namespace Corvane
