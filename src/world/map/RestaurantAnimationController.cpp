/*
 * Turns a restaurant's state into animator states and runs its one-time opening. Init must come
 * first, since it builds the state names that Play looks up. Open saves the opening as played,
 * starts the animation and, for a key box, blocks input through a routine; the animation's event
 * later calls OnRestaurantUnlocked, which refreshes the map node and may announce the restaurant.
 * The block and the announcement are independent: one ends by time, the other waits for the event.
 */
#include "world/map/RestaurantAnimationController.h"

#include <string>

#include "analytics/RMBI.h"
#include "config/WorldConfig.h"
#include "economy/LevelUiSeams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/map/LobbySeams.h"
#include "world/map/MapLinks.h"
#include "world/map/RestaurantController.h"
#include "world/map/WorldController.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(RestaurantAnimationController);

namespace {

// The initialiser of this constant registers the handler during static initialisation, before an
// animation can play. The event is bound by name, so the string has to match the one in the clip.
const bool registeredUnlocked [[maybe_unused]] = [] {
  engine::AnimationEvents::Register<RestaurantAnimationController>(
      "OnRestaurantUnlocked", &RestaurantAnimationController::OnRestaurantUnlocked);
  return true;
}();

constexpr int kUnlockNewRestaurantStep = 111085;
constexpr int kUnlockNewRestaurantTutorial = 10017;
// StateName returns a reference, so the empty answer needs an object that outlives the call.
const std::string kNoState;

void SendBi(RMBI::BiEventRM9::GameEventType type) { RMBI::SendGameEvent(type); }

}  // namespace

void RestaurantAnimationController::Init(std::shared_ptr<RestaurantModel> rm) {
  _restaurantModel = std::move(rm);
  _animator = gameObject()->GetComponent<engine::Animator>();
  // Without a model or its data the name table stays empty, and Play then does nothing.
  if (!_restaurantModel || !_restaurantModel->StaticData) return;
  _worldId = _restaurantModel->WorldId;
  _mapId = _restaurantModel->StaticData->MapId();
  _artId = _restaurantModel->StaticData->ArtMapNum();
  // World 2 with art number 5 gives "World2party5_lock", "World2party5_unlock" and so on. The art
  // number is used, not the map id, so the names follow the artwork.
  const std::string prefix = "World" + std::to_string(_worldId) + "party" + std::to_string(_artId);
  _animations = {{RestaurantAnimation::Lock, prefix + "_lock"},
                 {RestaurantAnimation::Unlocking, prefix + "_unlock"},
                 {RestaurantAnimation::Open, prefix + "_open"},
                 {RestaurantAnimation::Current, prefix + "_current"},
                 {RestaurantAnimation::Completed, prefix + "_complete"}};
}

const std::string& RestaurantAnimationController::StateName(RestaurantAnimation a) const {
  auto it = _animations.find(a);
  return it == _animations.end() ? kNoState : it->second;
}

engine::Animator* RestaurantAnimationController::StateMachine() const { return _animator.Get(); }

bool RestaurantAnimationController::IsBlockingInput() const { return static_cast<bool>(blockedRoot_); }

bool RestaurantAnimationController::IsOpenAnimationPlayed() const {
  return _restaurantModel && _restaurantModel->IsOpenAnimationPlayed();
}

void RestaurantAnimationController::Play(RestaurantAnimation a) {
  const std::string& name = StateName(a);
  if (name.empty()) return;
  if (auto* animator = _animator.Get()) animator->Play(name);
  // The animator keeps time only; the key counter board is what the looks
  // show or hide of the node.
  if (engine::GameObject* lock = gameObject()->Find("lock"))
    lock->SetActive(a == RestaurantAnimation::Lock || a == RestaurantAnimation::Unlocking);
}

void RestaurantAnimationController::Lock() { Play(RestaurantAnimation::Lock); }
void RestaurantAnimationController::Unlocking() { Play(RestaurantAnimation::Unlocking); }
void RestaurantAnimationController::Current() { Play(RestaurantAnimation::Current); }
void RestaurantAnimationController::Completed() { Play(RestaurantAnimation::Completed); }

// Returns true only when this call started the opening. RestaurantController relies on that to use
// up the tap that plays it.
bool RestaurantAnimationController::Open(bool byClickKeyBox) {
  if (!_restaurantModel || IsOpenAnimationPlayed()) return false;
  _byClickKeyBox = byClickKeyBox;
  // The block is taken only if this component holds none and can run the routine that lifts it.
  // When a condition fails the opening still plays, just without a block.
  if (byClickKeyBox && !blockedRoot_ && UIRoot::HasInstance() && UIRoot::Instance()->mRootCanvas &&
      IsActiveAndEnabled()) {
    UIRoot* root = UIRoot::Instance();
    blockedRoot_ = root;
    root->EnableTouch(false);
    blockRoutine_ = StartRoutine(BlockInput());
    // A routine that could not start would never lift the block.
    if (!blockRoutine_.IsRunning()) ReleaseInput();
  }
  // Saved before the animation runs, so an opening that is cut short is not played again, and a
  // second call returns false at once.
  _restaurantModel->SaveOpenAnimationPlayed(true);
  Play(RestaurantAnimation::Open);
  return true;
}

engine::Routine RestaurantAnimationController::BlockInput() {
  co_await engine::WaitForSeconds{kInputBlockSeconds};
  ReleaseInput();
}

void RestaurantAnimationController::ReleaseInput() {
  // Only the root that was blocked is switched back on; a root destroyed
  // meanwhile takes its block with it.
  if (UIRoot* root = blockedRoot_.Get()) root->EnableTouch(true);
  blockedRoot_.Reset();
}

void RestaurantAnimationController::OnDisable() {
  // The wait ends with the object: the block must not outlive it.
  if (blockedRoot_) {
    // A wait left running could end a later block too early.
    if (blockRoutine_.IsRunning()) StopRoutine(blockRoutine_);
    ReleaseInput();
  }
}

// Does nothing if OnDisable has already lifted the block, because the reference is empty by then.
void RestaurantAnimationController::OnDestroy() { ReleaseInput(); }

void RestaurantAnimationController::OnRestaurantUnlocked() {
  if (auto* lobby = ClientMgr::Instance()->WorldController) {
    for (const auto& node : lobby->RestaurantControllers) {
      // The node is found by map id among the current lobby's nodes. By now the opening counts as
      // played, so Refresh can move an unlocked restaurant on to its current or completed look.
      if (RestaurantController* c = node.Get(); c && c->MapId() == _mapId) {
        c->Refresh();
        break;
      }
    }
  }
  // An opening started by a tap on the restaurant itself ends here without an announcement.
  if (_byClickKeyBox) Announce();
}

void RestaurantAnimationController::Announce() {
  const int mapId = _mapId;
  auto& guides = LevelUiServices::Guides();
  // With the guide step already finished the window opens directly; otherwise it opens from one of
  // the guide's two callbacks.
  if (guides.IsWorldGuideFinished(kUnlockNewRestaurantStep)) {
    maplinks::OpenNewRestaurantWindow(mapId);
    return;
  }
  SendBi(RMBI::BiEventRM9::GAME_EVENT_FTE_UNLOCK_MAP_HIGHLIGHT_BUILDING);
  WorldGuideData data;
  data.step = kUnlockNewRestaurantStep;
  data.isSave = true;
  data.canTouchAnywhere2FinishCurrentSubStep = true;
  data.hasCircle = false;
  data.showArrow = false;
  data.tutorialId = kUnlockNewRestaurantTutorial;
  data.subStep = 2;
  data.isTransparent = true;
  data.target = nullptr;
  // Both callbacks capture the map id by value and not `this`, so they still work if the node is
  // gone when the player taps.
  data.callbackInside = [mapId] {
    SendBi(RMBI::BiEventRM9::GAME_EVENT_FTE_UNLOCK_MAP_TAP_BUILDING);
    maplinks::OpenNewRestaurantWindow(mapId);
  };
  // A tap outside the highlight also opens the window, but first saves the step and hides the
  // guide here.
  data.callbackOutside = [mapId] {
    auto& steps = LobbyServices::MapGuideSteps();
    steps.SaveStep(kUnlockNewRestaurantStep);
    steps.SendBiEventOnCallBack();
    steps.HideGuide();
    SendBi(RMBI::BiEventRM9::GAME_EVENT_FTE_UNLOCK_MAP_TAP_BUILDING);
    maplinks::OpenNewRestaurantWindow(mapId);
  };
  // The answer is not used: a guide that cannot start shows no announcement.
  guides.TryShowWorldGuide(data, false);
}

}  // namespace Corvane
