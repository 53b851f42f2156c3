/*
 * Shows flip-card rewards in three places: a get-reward slot, a tip listing the kinds in the prize
 * pool, and an end-reward box. The slot and the box share a pattern: Init looks up or keeps a
 * reward row and its count, and a later event starts the flying-reward effect from the icon's
 * place. For the slot that event is its own destruction, for the box the press on its button. Both
 * flights end in the same helper, which raises the coin or gem change event. The tip only
 * displays, and a press outside its bubble closes it. Views are bound on waking, so Init must come
 * after that.
 */
#include "activity/flipcard/FlipCardDialogs.h"

#include <string>

#include "activity/album/GalleryActivityModel.h"
#include "activity/flipcard/ThanksgivingActivityModel.h"
#include "app/CommonUtilsCollections.h"
#include "assets/ResourcesManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::FlipCardRewardTipsGroupController, FlipCardRewardTipsGroupController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FlipCardEndRewardUIController, FlipCardEndRewardUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::FlipCardCommonGetRewardItemController, FlipCardCommonGetRewardItemController);

namespace Corvane {
namespace {

// Gives null for a null root or a path that isn't found, so callers test the result and leave that
// part of the layout as it is.
template <class T>
T* Child(engine::Transform* root, std::string_view path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// Sends the current balance together with the amount that flew; it does not change the balance
// itself. Types other than coin and gem raise nothing.
void RaiseFlownRewardEvent(int type, int num) {
  if (type == static_cast<int>(Config::RewardType::Coin))
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<CoinChangedEvent>(CoinModel::Instance()->CoinNumber(), num, true, false));
  else if (type == static_cast<int>(Config::RewardType::Gem))
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), num));
}

// ---- get-reward slot ----

FlipCardCommonGetRewardItemController* FlipCardCommonGetRewardItemController::Create(engine::Transform* parent) {
  engine::GameObject* slot = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kTemplate, parent ? parent->gameObject() : nullptr);
  if (!slot) return nullptr;
  return slot->AddComponent<FlipCardCommonGetRewardItemController>();
}

void FlipCardCommonGetRewardItemController::Awake() { _view.FindChildren(transform(), true); }

// A null row still replaces the old one, and OnDestroy then starts no flight.
void FlipCardCommonGetRewardItemController::Init(std::shared_ptr<Config::RewardsConfig> rewardConfig, int num) {
  _config = std::move(rewardConfig);
  _num = num;
  if (!_config) return;
  auto* image = Child<engine::Image>(transform(), "Image");
  if (_config->Type() == static_cast<int>(Config::RewardType::GalleryActivityDebris)) {
    // A card the player already owns of the event's album, drawn at random.
    auto album = ThanksgivingActivityModel::Instance()->GetGalleryActivityModel();
    // Candidates are the cards in the event's album that the player also owns. With no album or no
    // owned card the list stays empty and the image keeps what the layout gave it.
    std::vector<std::shared_ptr<Config::GalleryActivityCardConfig>> owned;
    if (album)
      for (const auto& card : album->Cards())
        if (card && GalleryActivityModelManager::Instance()->IsMyCard(card->CardId())) owned.push_back(card);
    if (!owned.empty() && image) {
      CommonUtils::Shuffle(owned);
      if (auto sprite = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(album->Config().Atlas(),
                                                                                  owned.front()->ImageName())) {
        image->SetSprite(sprite);
        image->SetNativeSize();
      }
    }
  } else if (image) {
    image->SetSprite(_config->AtlasPath(), _config->Image());
    image->SetNativeSize();
  }
  if (auto* text = Child<engine::Text>(transform(), "Text"))
    text->SetText(Config::RewardsConfig::ParseRewardNumText(_config.get(), num));
}

// Destroying the slot is what sends the reward flying, so the position is read here while the
// transform still exists. The callback captures copies of type and count rather than the slot,
// which it may outlive.
void FlipCardCommonGetRewardItemController::OnDestroy() {
  if (!_config) return;
  const int type = _config->Type();
  const int num = _num;
  const engine::Vector3 from = transform()->Position();
  ui::EffectManager::Instance()->FlyReward(_config->Id(), num, {from.x, from.y}, 0.5f,
                                           [type, num] { RaiseFlownRewardEvent(type, num); });
}

// ---- prize-list tip ----

FlipCardRewardTipsGroupController* FlipCardRewardTipsGroupController::Open() {
  return UIManager::Instance()->OpenWindow<FlipCardRewardTipsGroupController>(kPath, UIWindowType::PopupTip);
}

FlipCardRewardTipsGroupController::View::View() {
  Bind("Root", Root);
  for (int i = 0; i < kSlots; ++i) {
    // Slot names in the layout start at 21: i = 0 binds Tip21, i = 2 binds Tip23.
    const std::string slot = "Root/TipBackgroud2/PropGroup/Tip" + std::to_string(21 + i);
    Bind(slot, Tip[i]);
    Bind(slot + "/Image", TipImage[i]);
    Bind(slot + "/Text", TipText[i]);
  }
}

// The slots must be bound first, since each slot's own view searches below the object found for
// it.
bool FlipCardRewardTipsGroupController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  bool bound = BindAll(root, resetPosition);
  for (int i = 0; i < kSlots; ++i) {
    engine::GameObject* slot = Tip[i].Get();
    // The earlier result stands on the right of the &&, so a failed slot doesn't stop the later
    // ones from being bound, yet the final result is still false.
    bound = (slot && TipView[i].FindChildren(slot->transform(), false)) && bound;
  }
  return bound;
}

void FlipCardRewardTipsGroupController::PrivateAwake() {
  view_.FindChildren(transform(), true);
  _root = view_.Root ? dynamic_cast<engine::RectTransform*>(view_.Root->transform()) : nullptr;
}

void FlipCardRewardTipsGroupController::Init(float posX, float posY) {
  if (_root) {
    // Only x and y move; the bubble keeps its depth.
    const engine::Vector3 at = _root->Position();
    _root->SetPosition({posX, posY, at.z});
  }
  const std::vector<int> kinds = ThanksgivingActivityModel::Instance()->RewardsPoolKinds();
  for (int i = 0; i < kSlots; ++i) {
    engine::GameObject* slot = view_.Tip[i].Get();
    if (!slot) continue;
    // With two kinds in the pool, slots 0 and 1 show and the rest are hidden. Kinds beyond kSlots
    // are not shown.
    const bool used = i < static_cast<int>(kinds.size());
    slot->SetActive(used);
    if (!used) continue;
    // The tip shows which kinds can be won, not how many, so the amount text is hidden.
    if (engine::GameObject* text = view_.TipText[i].Get()) text->SetActive(false);
    if (auto row = GameConfigManager::Instance()->GetRewardConfig(kinds[static_cast<size_t>(i)]))
      if (auto* image = view_.TipImage[i].Get()) image->SetSprite(row->AtlasPath(), row->Image());
  }
}

// Without a root this answers false, so any press the window receives closes it.
bool FlipCardRewardTipsGroupController::IsOnBubble(engine::Vector2 screenPoint) const {
  engine::RectTransform* root = _root.Get();
  if (!root) return false;
  const engine::Vector2 p = CommonUtils::ScreenToCanvasPos(root, {screenPoint.x, screenPoint.y, 0});
  const engine::Rect r = root->GetRect();
  // The low edges count as inside and the high ones as outside: with xMin -100 and width 200, x =
  // -100 is on the bubble and x = 100 is not.
  return p.x >= r.xMin() && p.x < r.xMin() + r.width && p.y >= r.yMin() && p.y < r.yMin() + r.height;
}

void FlipCardRewardTipsGroupController::OnPointerDown(engine::PointerEventData& e) {
  if (IsOnBubble(e.position)) return;
  CloseWindowWithinUIMgr(true, false);
}

// ---- end-reward box ----

FlipCardEndRewardUIController* FlipCardEndRewardUIController::Open() {
  return UIManager::Instance()->OpenWindow<FlipCardEndRewardUIController>(kPath, UIWindowType::PopupTip);
}

FlipCardEndRewardUIView::FlipCardEndRewardUIView() {
  // The empty path binds components on the window's root object itself.
  Bind("", Image, Animator, Canvas);
  Bind("Button", Button);
  Bind("Box2/goods/Content/ActivityReward1/Image", RewardImage);
  Bind("Box2/goods/Content/ActivityReward1/Text", RewardText);
}

void FlipCardEndRewardUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  // The handler holds a Ref and tests it, so a press arriving after the window is gone does
  // nothing.
  engine::Ref<FlipCardEndRewardUIController> self(this);
  if (engine::Button* button = _view.Button.Get())
    button->onClick.Add([self] {
      if (self) self->OnCloseClick();
    });
  // The box's opening clip, from its start.
  if (engine::Animator* animator = _view.Animator.Get()) animator->Play("DailyBox2", 0.0f);
}

// An id without a reward row leaves the config null; the box then keeps its layout content and
// closes without a flight.
void FlipCardEndRewardUIController::Init(int rewardId, int rewardCount) {
  _rewardsConfig = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  _num = rewardCount;
  if (!_rewardsConfig) return;
  _icon = _view.RewardImage;
  if (engine::Text* text = _view.RewardText.Get())
    text->SetText(Config::RewardsConfig::ParseRewardNumText(_rewardsConfig.get(), rewardCount));
  if (_icon) _icon->SetSprite(_rewardsConfig->AtlasPath(), _rewardsConfig->Image());
}

// The type, count and start point are read before the window closes, because closing may take the
// icon with it.
void FlipCardEndRewardUIController::OnCloseClick() {
  if (!_rewardsConfig) {
    CloseWindowWithinUIMgr(true, true);
    return;
  }
  const int type = _rewardsConfig->Type();
  const int num = _num;
  // Starts from the icon, or from the window's own position when the icon wasn't bound.
  const engine::Vector3 from = _icon ? _icon->transform()->Position() : transform()->Position();
  ui::EffectManager::Instance()->FlyReward(_rewardsConfig->Id(), num, {from.x, from.y}, 0.5f,
                                           [type, num] { RaiseFlownRewardEvent(type, num); });
  CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
