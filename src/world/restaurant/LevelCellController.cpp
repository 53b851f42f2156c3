/*
 * Drives one cell of the level grid: Init binds it to a level or a next-world box, Refresh turns
 * the level's state into visible child objects, and OnClick turns a tap into a selection, an
 * unlock or a world change. Awake must have bound the view before Init can show anything. A
 * negative LevelModel->NextWorldId marks a level or a restaurant's box; the box to the next world
 * takes its own short path through Init and OnClick. Cells hold no pointers to each other: a
 * tapped cell dispatches TOUCH_LEVEL_CELL, and the others drop their selection circle on hearing
 * it. Opening another restaurant's box runs as a routine that keeps UI touches off while the
 * animation plays.
 */
#include "world/restaurant/LevelCellController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/scenes/SceneParms.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/MapTables.h"
#include "economy/currency/KeyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "protocol/Protocol.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/EnterRestaurantParm.h"
#include "world/LevelModel.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"
#include "world/WorldSeams.h"
#include "world/map/WorldController.h"

#include "world/windows/Fragment1Controller.h"
#include "world/windows/UINewWorldController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelCellController, LevelCellController);

namespace Corvane {

namespace {

using CorvaneKit::Asset::ResourcesManager;

using Bi = CorvaneKit::Network::API::Protocol::BiEventRM9;

constexpr const char* kExpressAtlas = "UIExpressCompete2021Atlas/UIExpressCompete2021Atlas";
constexpr const char* kExpressCellBg = "UI_ExpressCompete_dot_Item_background";
constexpr const char* kExpressStarBg = "UI_ExpressCompete_dotStar_background";

void SetActive(const engine::Ref<engine::Transform>& t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// The key record counts over all worlds, so the keys of the earlier worlds are taken off. With a
// record of 57 and 40 keys produced before this world, 17 were earned here.
int EarnedKeysInWorld() {
  return KeyModel::PlayerKeysRecord() - CommonUtils::KeysProducedBeforeWorld(ClientMgr::Instance()->CurrWorldId);
}

// An unknown world yields 0 rather than an error.
int WorldKeysProduced() {
  auto world = ClientMgr::Instance()->GetWorldModel(ClientMgr::Instance()->CurrWorldId);
  return world ? world->KeysProduced : 0;
}

// The name is lowered first, so "Dot(Clone)" matches as well. The size test comes before the
// subtraction, which would wrap around for a name shorter than the seven characters of the suffix.
bool EndsWithClone(const std::shared_ptr<engine::Sprite>& sprite) {
  if (!sprite) return false;
  std::string name = sprite->name;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::string kClone = "(clone)";
  return name.size() >= kClone.size() && name.compare(name.size() - kClone.size(), kClone.size(), kClone) == 0;
}

// Looks at direct children only and skips those without an image. The list is in child order, and
// ShowEventBackground takes its first entry as the source of the stars' own sprite.
std::vector<engine::Image*> StarBgImages(const engine::Ref<engine::Transform>& starBg) {
  std::vector<engine::Image*> out;
  if (!starBg) return out;
  for (int i = 0; i < starBg->ChildCount(); ++i)
    if (auto* img = starBg->GetChild(i)->gameObject()->GetComponent<engine::Image>()) out.push_back(img);
  return out;
}

void OpenKeyWindow(int earned, int target) {
  Fragment1Controller::Open(earned, target, nullptr);
}

void OpenNewWorldWindow(int worldId) {
  UINewWorldController::Open(worldId, false);
}

}  // namespace

// There is no selection flag: the circle's active state is the selection, so a view without a
// circle is never selected.
bool LevelCellController::IsSelected() const {
  return _view.tf_SelectLevelCircle && _view.tf_SelectLevelCircle->gameObject()->ActiveSelf();
}

// The map id is a number in the parm and text in the level table, so both are compared as text. A
// model without static data belongs to no restaurant.
bool LevelCellController::IsBelonged2CurrentRestaurant() const {
  if (!_parm || !LevelModel || !LevelModel->StaticData) return false;
  return std::to_string(_parm->MapId) == LevelModel->StaticData->MapId();
}

void LevelCellController::Awake() {
  _view.FindChildren(gameObject()->transform());
  // The callbacks capture this reference instead of a bare pointer and test it on each call, so
  // one that outlives the cell does nothing.
  engine::Ref<LevelCellController> self = this;
  if (_view._btn_ROOT)
    _view._btn_ROOT->onClick.Add([self] {
      if (auto* cell = self.Get()) {
        AudioManager::PlaySound("sfx_tap_food");
        cell->OnClick();
      }
    });
  ClickAction = [self] {
    if (auto* cell = self.Get()) cell->OnClick();
  };
  _animatorKeyImage = _view._anim_KeyImage;
  // The key animator stays off until PlayLevelKeyCollectAnimation enables it.
  if (_animatorKeyImage) _animatorKeyImage->SetEnabled(false);
  touchListener_ = EventDispatcher::Instance()->AddEventListener(
      "TOUCH_LEVEL_CELL", [self](BaseEvent& e) {
        if (auto* cell = self.Get()) cell->OnTouchLevelCell(&e);
      });
  listening_ = true;
}

void LevelCellController::OnDestroy() {
  // The dispatcher can be gone before the cell at shutdown, so its existence is tested before the
  // listener is removed.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener("TOUCH_LEVEL_CELL",
                                                     static_cast<EventListenerToken>(touchListener_));
  listening_ = false;
  // A box opening that never finished must not leave the UI deaf to touches.
  if (touchOff_ && UIRoot::HasInstance()) UIRoot::Instance()->EnableTouch(true);
  touchOff_ = false;
  // The root image gives up its sprite only when the name marks a clone, while the star
  // backgrounds are cleared whatever they show.
  if (_view._img_ROOT && EndsWithClone(_view._img_ROOT->sprite())) _view._img_ROOT->SetSprite(nullptr);
  for (engine::Image* img : StarBgImages(_view.tf_StarBG)) img->SetSprite(nullptr);
}

void LevelCellController::Play(const char* state) {
  if (_view._anim) _view._anim->Play(state);
}

// Selection and CanKeyBoxOpen are reset before the null test, so a cell without a model ends up
// unselected and not openable. From there the sign of NextWorldId decides: negative goes to
// Refresh, anything else is set up here as a world box.
void LevelCellController::Init(std::shared_ptr<EnterRestaurantParm> parm, std::shared_ptr<Corvane::LevelModel> model) {
  _parm = std::move(parm);
  LevelModel = std::move(model);
  OnSelected(false);
  CanKeyBoxOpen = false;
  if (!LevelModel) return;
  if (LevelModel->NextWorldId < 0) {
    Refresh();
    return;
  }
  if (_view._btn_ROOT) _view._btn_ROOT->interactable = true;
  SetActive(_view.tf_EnabledState, false);
  SetActive(_view.tf_DisabledState, true);
  const int target = GetTargetKey();
  const int earned = EarnedKeysInWorld();
  // With 17 keys of 20 the label reads "17/20" and the box loops; at 20 of 20 it becomes openable
  // and plays the full-box animation. The button works in both cases, because OnClick decides what
  // a tap may do.
  CanKeyBoxOpen = earned >= target;
  SetText(_view._txt_NeedKeyNumber, std::to_string(earned) + "/" + std::to_string(target));
  Play(CanKeyBoxOpen ? AnimationMaxKeys : AnimationLoop);
  TryShowUnLockNextWorldBoxBGImage();
}

// Can be called again whenever the level's state changes, since it rebuilds the look from nothing.
// For a world box it updates only the event background; the rest of that cell is set by Init.
void LevelCellController::Refresh() {
  if (!LevelModel || LevelModel->NextWorldId >= 0) {
    if (LevelModel) TryShowUnLockNextWorldBoxBGImage();
    return;
  }
  if (_view._btn_ROOT) _view._btn_ROOT->interactable = true;
  // All state groups go off first, so nothing from the previous state stays visible when, for
  // example, a key box has become a playable level. Each case below then switches on just what it
  // needs.
  for (auto* t : {&_view.tf_EnabledState, &_view.tf_Keys, &_view.tf_StarsState, &_view.tf_ExtraLevelState,
                  &_view.tf_LockState, &_view.tf_DisabledState})
    SetActive(*t, false);
  SetActive(_view.tf_StarBG, true);
  gameObject()->SetActive(true);
  Play(AnimationIdle);

  const LevelState state = LevelModel->LevelState;
  // A sublevel without a config row counts as giving no key.
  auto givesKeys = [this](int sub) {
    auto row = LevelModel->GetSublevelConfig(sub);
    return row && row->UnlockFragment() > 0;
  };
  switch (state) {
    case LevelState::Hide:
      gameObject()->SetActive(false);
      break;
    case LevelState::Locked:
      // OnClick has no test for the locked state, so the disabled button is what keeps a tap from
      // selecting this cell.
      if (_view._btn_ROOT) _view._btn_ROOT->interactable = false;
      SetActive(_view.tf_EnabledState, true);
      SetActive(_view.tf_LockState, true);
      OnSelected(false);
      break;
    case LevelState::KeyBox: {
      SetActive(_view.tf_DisabledState, true);
      const int target = GetTargetKey();
      const int earned = EarnedKeysInWorld();
      CanKeyBoxOpen = earned >= target;
      SetText(_view._txt_NeedKeyNumber, std::to_string(earned) + "/" + std::to_string(target));
      Play(CanKeyBoxOpen ? AnimationMaxKeys : AnimationLoop);
      TryShowKeyBoxActivityBGImage();
      break;
    }
    case LevelState::Normal:
    case LevelState::Star1:
    case LevelState::Star2:
    case LevelState::Star3: {
      SetActive(_view.tf_EnabledState, true);
      SetActive(_view.tf_StarsState, true);
      SetText(_view._txt_StarsText, std::to_string(LevelModel->Idx));
      // These comparisons rely on the enum order Normal, Star1, Star2, Star3. At Star2 the first
      // two stars light up and the third stays dark.
      SetActive(_view.tf_Star[0], state >= LevelState::Star1);
      SetActive(_view.tf_Star[1], state >= LevelState::Star2);
      SetActive(_view.tf_Star[2], state == LevelState::Star3);
      SetActive(_view.tf_3StarsAllClearBg, state == LevelState::Star3);
      // A key mark shows while its sublevel is still unwon and has a key to give. At Star1 the
      // first mark is gone, and the second and third appear if sublevels 1 and 2 unlock a
      // fragment.
      SetActive(_view.tf_Key[0], state == LevelState::Normal && givesKeys(0));
      SetActive(_view.tf_Key[1], state <= LevelState::Star1 && givesKeys(1));
      SetActive(_view.tf_Key[2], state <= LevelState::Star2 && givesKeys(2));
      TryShowNormalActivityBGImage();
      break;
    }
    case LevelState::Reunlock:
      SetActive(_view.tf_EnabledState, true);
      SetActive(_view.tf_ExtraLevelState, true);
      SetText(_view._txt_ExtraStarsNum, std::to_string(LevelModel->Idx));
      break;
  }
  // The key group follows KeyState, not the level state, so this runs after the switch and applies
  // to each of its cases.
  SetActive(_view.tf_Keys, LevelModel->KeyState == KeyState::Normal);
}

void LevelCellController::OnSelected(bool selected) { SetActive(_view.tf_SelectLevelCircle, selected); }

// The target has three sources: a world box needs all keys the world produces, a box of this
// restaurant uses its level's own record, and a box of another restaurant uses that restaurant's
// record, found by map id. If no restaurant matches, it warns and returns 0.
int LevelCellController::GetTargetKey() const {
  if (!LevelModel) return 0;
  if (LevelModel->NextWorldId >= 0 || !LevelModel->StaticData) return WorldKeysProduced();
  if (IsBelonged2CurrentRestaurant()) return LevelModel->AllKeysRecord();
  if (_parm && _parm->worldModel)
    for (const auto& r : _parm->worldModel->Restaurants)
      if (r && std::to_string(r->MapId()) == LevelModel->StaticData->MapId()) return r->AllKeysRecord;
  engine::Debug::LogWarning("LevelCell: no restaurant of map " + LevelModel->StaticData->MapId() + " in the world");
  return 0;
}

// While the key is still flying the count is shown one lower, so the number rises when it lands:
// with 12 earned of 20 the label reads "11/20" first and "12/20" after.
void LevelCellController::RefreshKeyCount(bool beforeKeyAnimation) {
  const int earned = EarnedKeysInWorld() - (beforeKeyAnimation ? 1 : 0);
  SetText(_view._txt_NeedKeyNumber, std::to_string(earned) + "/" + std::to_string(GetTargetKey()));
}

// The state is read after the win, so Star1 means sublevel 0 was won last, Star2 sublevel 1 and
// Star3 sublevel 2. If that sublevel gave a key, the flight starts at the first key mark,
// whichever star was won; otherwise it starts at the cell itself.
engine::Vector3 LevelCellController::GetUnlockedKeyPosition() const {
  if (LevelModel) {
    auto gave = [this](int sub) {
      auto row = LevelModel->GetSublevelConfig(sub);
      return row && row->UnlockFragment() > 0;
    };
    const LevelState s = LevelModel->LevelState;
    const bool lastWinGaveKey = (s == LevelState::Star1 && gave(0)) || (s == LevelState::Star2 && gave(1)) ||
                                (s == LevelState::Star3 && gave(2));
    if (lastWinGaveKey && _view.tf_Key[0]) return _view.tf_Key[0]->Position();
  }
  return gameObject()->transform()->Position();
}

engine::Vector3 LevelCellController::GetLockedKeyPosition() const {
  if (_view.tf_KeyFlyTargetPoint) return _view.tf_KeyFlyTargetPoint->Position();
  return gameObject()->transform()->Position();
}

void LevelCellController::PlayOpenBoxAnimation() { Play(AnimationOpenBox); }
void LevelCellController::PlayAppearAnimation() { Play(AnimationAppear); }

void LevelCellController::PlayLevelKeyCollectAnimation() {
  if (!_animatorKeyImage) return;
  // Awake left this animator disabled, so it has to be enabled before the state is played.
  _animatorKeyImage->SetEnabled(true);
  _animatorKeyImage->Play(AnimationKeyCollect);
}

void LevelCellController::OnTouchLevelCell(BaseEvent* e) {
  auto* touch = dynamic_cast<TouchLevelCellEvent*>(e);
  // The sender keeps its circle and the other cells lose theirs. An event of another type fails
  // the cast and clears the circle too.
  if (!touch || touch->LevelCellController.Get() != this) OnSelected(false);
}

void LevelCellController::OnClick() {
  // The unlocking_ test also stops ClickAction calls from guides, which do not pass through the
  // touch input that the routine switches off.
  if (!LevelModel || unlocking_) return;
  auto* mgr = ClientMgr::Instance();
  if (LevelModel->NextWorldId < 1) {
    if (LevelModel->LevelState != LevelState::KeyBox) {
      // The circle goes on before the event is sent; this cell's own listener recognises itself as
      // the sender and leaves it on. The level list hears the same event and shows the matching
      // panel.
      OnSelected(true);
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<TouchLevelCellEvent>(this));
      return;
    }
    const int levelId = LevelModel->StaticData ? LevelModel->StaticData->LevelId() : 0;
    const int price = LevelModel->KeysCost();
    // Two different counts are in play: the price is checked against the keys the player holds,
    // while the window shows the keys earned in this world against the box's target.
    if (KeyModel::PlayerKeys() < price) {
      OpenKeyWindow(EarnedKeysInWorld(), GetTargetKey());
      return;
    }
    AudioManager::PlaySound("sfx_open_keybox");
    // A box of another restaurant opens through the routine with its animation. A box of this one
    // opens a round in place, and the list animates it on UnlockNewRoundEvent.
    if (!IsBelonged2CurrentRestaurant()) {
      StartRoutine(StartUnlockNewRestaurant());
      return;
    }
    // Only a round that really opened is announced: a refused unlock (the
    // round open already, a second tap before the list reacted) spends
    // nothing and must not grow the grid again.
    const int roundBefore = mgr->MaxRoundId();
    mgr->UnlockRoundByLevelId(levelId, price, true);
    if (mgr->MaxRoundId() == roundBefore) {
      engine::Debug::LogWarning("LevelCell: the round of level " + std::to_string(levelId) + " did not open");
      return;
    }
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<UnlockNewRoundEvent>(levelId));
    return;
  }
  const int worldId = LevelModel->NextWorldId;
  // A world above the highest one the player has reached cannot be entered yet, so its window
  // opens instead.
  if (mgr->WorldIdMax() < worldId) {
    OpenNewWorldWindow(worldId);
    return;
  }
  ::EnterWorldParm parm;
  parm.WorldId = worldId;
  mgr->BeforeEnterWorld(parm);
  RMBI::SendGameEvent(Bi::GAME_EVENT_ENTER_WORLD, std::to_string(worldId));
}

engine::Routine LevelCellController::StartUnlockNewRestaurant() {
  unlocking_ = true;
  // The routine keeps its own hold on the model, because the cell may be given another one during
  // the wait.
  auto model = LevelModel;
  if (model->StaticData && model->StaticData->MapId() == "2")
    RMBI::SendGameEvent(Bi::GAME_EVENT_FTE_UNLOCK_MAP_TAP_BOX);
  UIRoot::Instance()->EnableTouch(false);
  // Remembered so that OnDestroy can switch touches back on if the cell dies during the wait.
  touchOff_ = true;
  PlayOpenBoxAnimation();
  co_await engine::WaitForSeconds{1.3};
  // Touch returns before the events go out, so whatever their listeners open can take input at
  // once.
  UIRoot::Instance()->EnableTouch(true);
  touchOff_ = false;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("CLOSE_LEVEL_PROPERY_WINDOW"));
  const int levelId = model->StaticData ? model->StaticData->LevelId() : 0;
  const int mapId = ClientMgr::Instance()->UnlockRoundByLevelId(levelId, model->KeysCost(), true);
  // A negative map id means the unlock was refused, so no restaurant is announced. The flag is
  // cleared either way, and the box can be tapped again.
  if (mapId < 0) {
    engine::Debug::LogWarning("LevelCell: the restaurant of level " + std::to_string(levelId) + " did not open");
  } else {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<UnlockNewRestaurantEvent>(mapId));
  }
  unlocking_ = false;
}

// Each part changes only if its event sprite is really there; with a missing sprite or a
// placeholder the cell keeps its present look.
void LevelCellController::ShowEventBackground(bool cell, bool stars) {
  auto* res = ResourcesManager::Instance();
  if (cell && _view._img_ROOT) {
    if (auto sprite = res->GetSprite(kExpressAtlas, kExpressCellBg); sprite && !sprite->placeholder) {
      // The own sprite is kept on the first replacement only. On a second call the image already
      // shows the event sprite, and keeping that would lose the original.
      if (!keptOwnSprite_) {
        orgionSprite = _view._img_ROOT->sprite();
        keptOwnSprite_ = true;
      }
      _view._img_ROOT->SetSprite(sprite);
    }
  }
  if (stars) {
    auto images = StarBgImages(_view.tf_StarBG);
    if (images.empty()) return;
    if (auto sprite = res->GetSprite(kExpressAtlas, kExpressStarBg); sprite && !sprite->placeholder) {
      if (!keptOwnStar_) {
        // One sprite stands for all star backgrounds: the first image's is kept, and
        // RestoreOwnSprites puts it on each of them.
        orgionStar = images.front()->sprite();
        keptOwnStar_ = true;
      }
      for (engine::Image* img : images) img->SetSprite(sprite);
    }
  }
}

// Does nothing for a part that no event has replaced. The flags decide, not the pointers, because
// a kept sprite may be null and still has to be put back.
void LevelCellController::RestoreOwnSprites() {
  if (keptOwnSprite_ && _view._img_ROOT) _view._img_ROOT->SetSprite(orgionSprite);
  if (keptOwnStar_)
    for (engine::Image* img : StarBgImages(_view.tf_StarBG)) img->SetSprite(orgionStar);
}

void LevelCellController::TryShowNormalActivityBGImage() {
  const auto* lobby = ClientMgr::Instance()->WorldController;
  const int recommended = lobby ? lobby->AcitvityRecommendLevel : 0;
  // Zero stands for no recommendation and is also the value used without a lobby, so it must not
  // be compared with a level id.
  if (recommended > 0 && LevelModel && LevelModel->StaticData && recommended == LevelModel->StaticData->LevelId())
    ShowEventBackground(true, true);
  else
    RestoreOwnSprites();
}

void LevelCellController::TryShowKeyBoxActivityBGImage() {
  // The event look appears only on a box that can be opened, and only on its root image, as a box
  // shows no star background.
  if (EarnedKeysInWorld() >= GetTargetKey() && WorldServices::Lobby().NeedCheckActityRecommendedNextLevel())
    ShowEventBackground(true, false);
  else
    RestoreOwnSprites();
}

void LevelCellController::TryShowUnLockNextWorldBoxBGImage() {
  // Measures against the keys of the whole world, the same target GetTargetKey gives for a world
  // box.
  if (EarnedKeysInWorld() >= WorldKeysProduced() && WorldServices::Lobby().NeedCheckActityRecommendedNextLevel())
    ShowEventBackground(true, false);
  else
    RestoreOwnSprites();
}

}  // namespace Corvane
