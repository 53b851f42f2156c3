/*
 * Runs the pop-ups around the link-tiles board: reviving or giving up at time-out, showing what a
 * chest paid, listing what chests can pay, help, and a box that flies across the screen. A static
 * Open asks the UI manager for the window, PrivateAwake binds the view and wires the taps, and
 * then Init or SetData, where the window has one, brings the caller's data. That order matters,
 * because the later step uses what PrivateAwake has bound. Choices go back to the caller through
 * stored callbacks, which the handlers run only after closing their window. Landed rewards are
 * announced on the event bus instead.
 */
#include "gallery/games/link/LinkGamePopups.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/CommonUtilsUiRoot.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "gallery/games/link/LinkGameLogic.h"
#include "gallery/games/link/LinkGameWindow.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"

namespace Corvane {

namespace {

using BI = RMBI::BiEventRM9;
GalleryConfigManager* Configs() { return GalleryConfigManager::Instance(); }

// The windows here share one window type, PopupTip, so only the class and the path differ. Callers
// have to allow for a null result, as the reward window's Open does.
template <class T>
T* OpenPopup(const char* path) {
  return UIManager::Instance()->OpenWindow<T>(path, UIWindowType::PopupTip);
}

// The row comes by reference, so callers check it for null first; an image that is not bound is
// skipped.
void SetIcon(const engine::Ref<engine::Image>& image, const Config::RewardsConfig& row) {
  if (auto* i = image.Get()) i->SetSprite(row.AtlasPath(), row.Image());
}

// Switches the whole game object that carries the component, not just the component, so a hidden
// button takes its price text with it.
template <class C>
void Show(const engine::Ref<C>& part, bool on) {
  if (auto* c = part.Get()) c->gameObject()->SetActive(on);
}

// An unbound text is passed over, so one absent label does not stop the rest of a window from
// being filled.
void Write(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (auto* txt = t.Get()) txt->SetText(text);
}

// A tap through the game's click listener (the input shield, the action at the frame's end).
template <class Self>
void OnTap(const engine::Ref<engine::Button>& button, Self* self, void (Self::*handler)()) {
  // The listener keeps a Ref and not the bare pointer: the action runs later than the tap, and the
  // window may be gone by then. Get() is asked again at that moment and a null drops the tap.
  engine::Ref<Self> ref(self);
  CommonUtils::AddClickListener(button.Get(), [ref, handler] {
    if (auto* s = ref.Get()) (s->*handler)();
  });
}

}  // namespace

// ---- the continue window ----

GallerySameConnectionContinueUIController* GallerySameConnectionContinueUIController::Open() {
  return OpenPopup<GallerySameConnectionContinueUIController>(kPath);
}

// Leaves the window in its paid form, with the buy button on and the free one off. Init may swap
// the two, so it has to run after this.
void GallerySameConnectionContinueUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnTap(_view.BuyButtonButton, this, &GallerySameConnectionContinueUIController::OnContinueClick);
  OnTap(_view.CloseButtonButton, this, &GallerySameConnectionContinueUIController::OnCloseClick);
  OnTap(_view.HelpButtonButton, this, &GallerySameConnectionContinueUIController::OnInformationClick);
  OnTap(_view.FreeButtonButton, this, &GallerySameConnectionContinueUIController::OnFreeClick);
  // The label and the charge in OnContinueClick read the same config value, so the player pays the
  // price shown.
  Write(_view.__PriceTextText, std::to_string(Configs()->LinkGameReviveDiamond()));
  Show(_view.FreeButtonButton, false);
  Show(_view.BuyButtonButton, true);
}

// Stores both ways out, fills the description with the tiles left and the seconds a revive gives,
// and starts the countdown sound. Only one of the two actions is run, by whichever handler closes
// the window.
void GallerySameConnectionContinueUIController::Init(std::function<void()> continueAction,
                                                     std::function<void()> giveUpAction, int leftNum) {
  _continueAction = std::move(continueAction);
  _giveUpAction = std::move(giveUpAction);
  Write(_view.__DescribeTextText, LocalizationManager::Instance().Format("&key.UI_LinkGame_Continue_title", leftNum,
                                                                        Configs()->LinkGameReviveTime()));
  // Until the revive guide step is finished the free button stands in place of the paid one, so
  // exactly one of them is offered.
  if (!WorldGuideManager::Instance()->IsFinished(GuideStepEnum::E_LinkGameGuideRevive)) {
    Show(_view.FreeButtonButton, true);
    Show(_view.BuyButtonButton, false);
    engine::Ref<GallerySameConnectionContinueUIController> self(this);
    auto* free = _view.FreeButtonButton.Get();
    // A tap on the guide does the same as a tap on the free button. The time-out action is empty:
    // the window simply stays open and waits for a choice.
    StartRoutine(LinkGameModel::GuideRevive(
        engine::Ref<engine::GameObject>(free ? free->gameObject() : nullptr),
        [self] {
          if (auto* w = self.Get()) w->OnFreeClick();
        },
        [] {}));
  }
  // An earlier sound is stopped before its id is overwritten; otherwise a second Init would leave
  // that sound playing with no id to stop it by.
  StopSound();
  _soundId = AudioManager::PlaySound("sfx_tile_revive5s");
}

// An id of -1 means that no sound is held. Resetting it makes repeated calls harmless, which is
// needed because the handlers stop the sound and OnDestroy does so again.
void GallerySameConnectionContinueUIController::StopSound() {
  if (_soundId == -1) return;
  AudioManager::StopSoundById(_soundId);
  _soundId = -1;
}

void GallerySameConnectionContinueUIController::Close() { CloseWindowWithinUIMgr(true, false); }

// With too few gems the store opens and this window stays as it is, callbacks included, so the
// player can buy and tap again. At a price of 50, 49 gems lead to the store and 50 are enough to
// revive.
void GallerySameConnectionContinueUIController::OnContinueClick() {
  const int price = Configs()->LinkGameReviveDiamond();
  auto* gems = DiamondModel::Instance();
  if (gems->DiamondNumber() < price) {
    BIIAPExtra extra;
    extra.placement = BI::PLACEMENT_LINKGAME_REVIVE;
    auto* game = GallerySameConnectionUIController::Get();
    // Reports how many tiles were still unmatched; data1 stays unset when no game window is open.
    if (game && game->LinkGameLogic()) extra.data1 = std::to_string(game->LinkGameLogic()->GetLeftInitedCellsNum());
    StoreUIModel::Instance()->OpenStore(UIWindowType::PopupTip, StoreUIModel::StoreType::Purchase, &extra,
                                        StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
    return;
  }
  // A price of 0 skips the charge but still revives, since a balance of 0 is not below it.
  if (price >= 1) gems->CostDiamond(price, RMBI::ItemChangeReasonArgs(BI::ITEM_CHANGE_REASON_LINKGAME_REVIVE), true);
  // The action is copied to a local first, so that the call after Close does not depend on the
  // window's own members.
  auto action = _continueAction;
  StopSound();
  Close();
  if (action) action();
  AudioManager::PlaySound("sfx_tile_revive");
}

// The paid path without the balance check and the charge; both the free button and the guide step
// end here.
void GallerySameConnectionContinueUIController::OnFreeClick() {
  auto action = _continueAction;
  StopSound();
  Close();
  if (action) action();
}

// Giving up keeps the same order: copy the action, silence the countdown, close, then call.
void GallerySameConnectionContinueUIController::OnCloseClick() {
  auto action = _giveUpAction;
  StopSound();
  Close();
  if (action) action();
}

// The tips open while this window stays, so the choice is still there when they are closed.
void GallerySameConnectionContinueUIController::OnInformationClick() { GallerySameConnectionTipsUIController::Open(); }

// ---- the chest's rewards ----

GallerySameConnectionRewardItemController* GallerySameConnectionRewardItemController::Create(engine::Transform* parent) {
  // Through the resource manager: the layouts come with the game's downloaded bundle.
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
      kLayout, parent ? parent->gameObject() : nullptr);
  // If the layout cannot be instantiated the result is null and nothing is bound. Otherwise the
  // view is bound here, before the caller's Init writes to it.
  auto* item = go ? go->AddComponent<GallerySameConnectionRewardItemController>() : nullptr;
  if (item) item->_view.FindChildren(item->transform(), true);
  return item;
}

// Without a reward row the item stays as the layout has it, and OnDestroy then starts no flight
// either, as _config is null.
void GallerySameConnectionRewardItemController::Init(std::shared_ptr<Config::RewardsConfig> rewardConfig, int num) {
  _config = std::move(rewardConfig);
  _num = num;
  if (!_config) return;
  Write(_view.TextText, Config::RewardsConfig::ParseRewardNumText(_config.get(), num));
  SetIcon(_view.IconImageImage, *_config);
}

void GallerySameConnectionRewardItemController::OnDestroy() {
  // Only a window closed during play flies (not one torn down with the world); the flight's manager may not
  // have been created yet, so it is created here.
  if (!_config || !engine::World::InFrame()) return;
  // The position is read now, while the transform still exists, and becomes the start of the
  // flight.
  const engine::Vector3 at = transform()->Position();
  const auto type = static_cast<Config::RewardType>(_config->Type());
  // Type and amount are copied to locals because the item no longer exists when the landing action
  // runs.
  const int num = _num;
  // The rewards were granted before the window opened: the counters follow on arrival.
  ui::EffectManager::Instance()->FlyReward(_config->Id(), num, {at.x, at.y}, kFlySeconds, [type, num] {
    auto* bus = EventDispatcher::Instance();
    switch (type) {
      case Config::RewardType::Gem:
        // The balance is read on arrival and not at take-off, so the event carries the total of
        // that moment, with num as the amount gained.
        bus->DispatchEvent(std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), num));
        break;
      case Config::RewardType::Coin:
        bus->DispatchEvent(std::make_shared<CoinChangedEvent>(CoinModel::Instance()->CoinNumber(), num, true, false));
        break;
      case Config::RewardType::Boost:
        bus->DispatchEvent(std::make_shared<RefreshBoostStoreEvent>());
        break;
      case Config::RewardType::UnlimitedBoost:
        bus->DispatchEvent(std::make_shared<UnlimitedBoostChanged>());
        break;
      // Any other reward type flies too but announces nothing on landing.
      default:
        break;
    }
  });
}

// When the window cannot open the result is null and the callback is not run, so the caller has to
// carry on by itself.
GallerySameConnectionRewardController* GallerySameConnectionRewardController::Open(const std::vector<int>& rewards,
                                                                                   int lv,
                                                                                   std::function<void()> callback) {
  auto* window = OpenPopup<GallerySameConnectionRewardController>(kPath);
  if (window) window->SetData(rewards, lv, std::move(callback));
  return window;
}

void GallerySameConnectionRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  // Null when the layout's content node was not bound; SetData then skips the items but still
  // writes the title and the level.
  ContentTransform = _view.ContentTransform.Get();
  OnTap(_view.ButtonButton, this, &GallerySameConnectionRewardController::OnCloseClick);
}

void GallerySameConnectionRewardController::Start() { AudioManager::PlaySound("sfx_purchase_success"); }

// Each entry packs a reward id in its upper 16 bits and an amount in its lower 16, so an amount
// can be 0 to 65535. The entry 65541 is 1 * 65536 + 5, which means reward 1, five times.
void GallerySameConnectionRewardController::SetData(const std::vector<int>& rewards, int lv,
                                                    std::function<void()> callback) {
  Rewards = rewards;
  Callback = std::move(callback);
  if (ContentTransform) {
    // Counting down keeps the indices still to visit valid, whether or not a destroyed child
    // leaves the list at once.
    for (int k = ContentTransform->ChildCount() - 1; k >= 0; --k)
      engine::Destroy(ContentTransform->GetChild(k)->gameObject());
    for (const int entry : Rewards) {
      // Unsigned, so that the shift brings in zeros: an id of 40000 sets the top bit, and a signed
      // shift would give -25536 instead.
      const auto packed = static_cast<std::uint32_t>(entry);
      auto row = GameConfigManager::Instance()->GetRewardConfig(static_cast<int>(packed >> 16));
      if (auto* item = GallerySameConnectionRewardItemController::Create(ContentTransform))
        item->Init(std::move(row), static_cast<int>(packed & 0xFFFF));
    }
  }
  Write(_view.__TitleTextText,
        LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_LinkGame_Reward_msg2", lv));
  Write(_view.__LevelTextText, std::to_string(lv));
}

// The callback is moved out and cleared before closing, so a second tap finds none and it runs at
// most once per SetData.
void GallerySameConnectionRewardController::OnCloseClick() {
  auto callback = std::move(Callback);
  Callback = nullptr;
  CloseWindowWithinUIMgr(true, false);
  if (callback) callback();
}

// ---- the tips ----

GallerySameConnectionTipCellController* GallerySameConnectionTipCellController::Create(engine::Transform* parent) {
  // Through the resource manager: the layouts come with the game's downloaded bundle.
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
      kLayout, parent ? parent->gameObject() : nullptr);
  auto* cell = go ? go->AddComponent<GallerySameConnectionTipCellController>() : nullptr;
  if (cell) cell->_view.FindChildren(cell->transform(), true);
  return cell;
}

// An id without a reward row leaves the cell with the layout's own picture and text.
void GallerySameConnectionTipCellController::Init(int id, int num) {
  auto row = GameConfigManager::Instance()->GetRewardConfig(id);
  if (!row) return;
  SetIcon(_view.__IconImageImage, *row);
  Write(_view.__QuantityTextText, Config::RewardsConfig::ParseRewardNumText(row.get(), num));
}

GallerySameConnectionTipsUIController* GallerySameConnectionTipsUIController::Open() {
  return OpenPopup<GallerySameConnectionTipsUIController>(kPath);
}

// Walks the level rows in table order and reads ids, amounts and weights as parallel lists.
// Entries (5, 10), (7, 1), (5, 10) with positive weights give (5, 10), (7, 1).
std::vector<std::pair<int, int>> GallerySameConnectionTipsUIController::ChestPairs() {
  std::vector<std::pair<int, int>> pairs;
  std::set<std::int64_t> seen;
  for (const auto& row : Configs()->LinkGameControlConfigs) {
    if (!row) continue;
    const auto& ids = row->ChestReawrd();
    const auto& nums = row->ChestReawrdNumber();
    const auto& weights = row->ChestReawrdProbability();
    // The shortest list sets the limit, so 4 ids, 4 amounts and 3 weights give 3 entries and no
    // read past an end.
    const std::size_t n = std::min({ids.size(), nums.size(), weights.size()});
    for (std::size_t k = 0; k < n; ++k) {
      if (weights[k] <= 0) continue;
      // One number stands for the pair: id 7 with amount 3 gives 3 * 65536 + 7 = 196615. Keys stay
      // distinct while ids lie in 0 to 65535, and 64 bits keep large amounts from overflowing.
      const std::int64_t key = static_cast<std::int64_t>(ids[k]) + static_cast<std::int64_t>(nums[k]) * 65536;
      // The set only answers whether a pair is new; the vector keeps the order for display.
      if (seen.insert(key).second) pairs.emplace_back(ids[k], nums[k]);
    }
  }
  return pairs;
}

void GallerySameConnectionTipsUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<GallerySameConnectionTipsUIController> self(this);
  // Goes through a Ref for the same reason as OnTap. It is wired before the cells are built, so
  // the window can be closed even when the cell group is not bound.
  CommonUtils::AddClickListener(_view.CloseButtonButton.Get(), [self] {
    if (auto* w = self.Get()) w->CloseWindow();
  });
  engine::Transform* parent = _view.PropGroupTransform.Get();
  if (!parent) return;
  for (const auto& [id, num] : ChestPairs())
    if (auto* cell = GallerySameConnectionTipCellController::Create(parent)) cell->Init(id, num);
}

// Offers the panel's background as the area for the touch check, or null when it is not bound.
engine::RectTransform* GallerySameConnectionTipsUIController::GetTouchCheckRect() {
  return _view.BackgroundImageRectTransform.Get();
}

// ---- help ----

GallerySameConnectionHelpController* GallerySameConnectionHelpController::Open() {
  return OpenPopup<GallerySameConnectionHelpController>(kPath);
}

void GallerySameConnectionHelpController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<GallerySameConnectionHelpController> self(this);
  CommonUtils::AddClickListener(_view.Button.Get(), [self] {
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
  });
}

// ---- the flying box ----

FlyBoxController* FlyBoxController::Open() { return OpenPopup<FlyBoxController>(kPath); }

void FlyBoxController::PrivateAwake() { _view.FindChildren(transform(), true); }

// Sets the start, the constant speed and the time left. Until this has run, Update does nothing.
void FlyBoxController::Init(float duration, engine::Vector3 srcPos, engine::Vector3 destPos) {
  _duration = duration;
  _src = srcPos;
  _dest = destPos;
  // The window keeps its own depth; the z of both given positions is ignored.
  const float z = transform()->Position().z;
  _src.z = z;
  transform()->SetPosition(_src);
  // A duration of 0 or less would spoil the division, so the speed is worked out for one second;
  // the first Update then ends the flight, as no time is left.
  const float d = duration > 0 ? duration : 1.0f;
  // From x = 2 to x = 5 in 0.5 s gives 6 units per second.
  _speed = {(destPos.x - srcPos.x) / d, (destPos.y - srcPos.y) / d, 0};
  _flying = true;
}

// Landing is decided by the time used up and not by comparing positions.
void FlyBoxController::Update() {
  if (!_flying) return;
  const float dt = engine::Time::DeltaTime();
  _src.x += _speed.x * dt;
  _src.y += _speed.y * dt;
  transform()->SetPosition(_src);
  _duration -= dt;
  if (_duration > 0) return;
  // Cleared before closing, so a further Update cannot close the window a second time.
  _flying = false;
  OnCloseClick();
  // The game window may have closed during the flight, hence the check; its guide is asked for
  // only after the box's own window is told to close.
  if (auto* game = GallerySameConnectionUIController::Get()) game->CheckGuideBox();
}

}  // namespace Corvane
