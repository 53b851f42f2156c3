/*
 * Fills one pooled album cell from a card id and keeps it current while the cell is enabled.
 * Refresh rereads the event model, the gallery table and the ownership manager on each call, so
 * the golden reward and coupon listeners simply run it again. A bought card takes a longer path:
 * the refresh event puts an overlay over the cell, the overlay's animation calls back through the
 * small animation component, and only then is the cell refilled. Listeners follow enable and
 * disable, while button wiring happens once in the object's life.
 */
#include "activity/easter2020/Easter2020MainUICell.h"

#include <memory>
#include <string>

#include "activity/album/GalleryActivityModel.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "activity/seasonal/SeasonalRewardPuzzle.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "gallery/GalleryEvents.h"
#include "ui/CommonUtilsLayout.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020MainUICellController, Easter2020MainUICellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020MainUICellAnimController, Easter2020MainUICellAnimController);

namespace Corvane {

namespace {

using namespace easter2020ui;

Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }

// The initializer of a function-local static runs once, so the first overlay to wake registers the
// operation and later ones find it done. It is registered on the interface, and the virtual call
// reaches whichever component implements it.
void RegisterOverlayEvent() {
  static const bool registered = [] {
    using Events = PickableButNotRechargedStateAnimationEvent;
    engine::AnimationEvents::Register<Events>("OnAnimationOver", &Events::OnAnimationOver);
    return true;
  }();
  (void)registered;
}

void DestroyChildren(engine::GameObject* go) {
  if (!go) return;
  // Goes from the last child to the first because unparenting a child shortens the list: with
  // three children it visits 2, 1, 0, and no index still to come has moved.
  for (int i = go->transform()->ChildCount() - 1; i >= 0; --i)
    if (engine::Transform* child = go->transform()->GetChild(i)) {
      // Out of the holder at once; the object itself goes at the end of the frame.
      child->gameObject()->SetActive(false);
      child->SetParent(nullptr, false);
      engine::Destroy(child->gameObject());
    }
}

}  // namespace

int GoldenRewardCardId(const BaseEvent& e) {
  // The event is a template, and its instances for a const and a non-const row are unrelated
  // types, so each needs its own cast. A matching event with a null row also gives -1.
  if (const auto* row = dynamic_cast<const GalleryGetNewCardEvent<std::shared_ptr<const Config::GalleryActivityCardConfig>>*>(&e))
    return row->CardConfig ? row->CardConfig->CardId() : -1;
  if (const auto* row = dynamic_cast<const GalleryGetNewCardEvent<std::shared_ptr<Config::GalleryActivityCardConfig>>*>(&e))
    return row->CardConfig ? row->CardConfig->CardId() : -1;
  return -1;
}

// ---- new-card overlay ----

void Easter2020MainUICellAnimController::Awake() {
  RegisterOverlayEvent();
  _view.FindChildren(transform(), false);
}

void Easter2020MainUICellAnimController::SetData(Easter2020MainUICellController* cell) { cell_ = cell; }

void Easter2020MainUICellAnimController::OnAnimationOver() {
  // Without a cell from SetData the end of the animation is ignored.
  if (cell_) cell_->OnAnimationOver();
}

// ---- card cell ----

void Easter2020MainUICellController::Awake() { Bind(); }

// Awake, OnEnable and Refresh all call this, so the view is ready whichever runs first. The flag
// keeps a later call from wiring the buttons again.
void Easter2020MainUICellController::Bind() {
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), false);
  WireButton(_view.Card.Get(), Member(this, &Easter2020MainUICellController::OnClick));
  WireButton(_view.NotAvailableState.Get(), Member(this, &Easter2020MainUICellController::OnNotCardClick));
  WireButton(_view.PickableButNotRechargedState.Get(), Member(this, &Easter2020MainUICellController::OnNotPayClick));
  WireButton(_view.RechargedAndAvailableState.Get(), Member(this, &Easter2020MainUICellController::OnClaimClick));
  if (engine::GameObject* image = gameObject()->Find("Image")) image->SetActive(false);
}

void Easter2020MainUICellController::OnEnable() {
  Bind();
  // A cell taken again from the pool keeps nothing of an overlay that was cut short.
  DestroyChildren(_view.anim.Get());
  anim_ = nullptr;
  Listen(true);
}

void Easter2020MainUICellController::OnDisable() { Listen(false); }

// Calls that repeat the current state return at once, so each listener is added once and removed
// once. With no dispatcher alive the flag is left as it was.
void Easter2020MainUICellController::Listen(bool on) {
  if (on == listening_ || !EventDispatcher::HasInstance()) return;
  listening_ = on;
  auto* bus = EventDispatcher::Instance();
  if (on) {
    bus->AddEventListener(kAlbumRefreshEvent, this, &Easter2020MainUICellController::OnGotNewCard);
    bus->AddEventListener(kGoldenRewardEvent, this, &Easter2020MainUICellController::OnGoldenReward);
    bus->AddEventListener(BuyGoldenCouponRefreshUIEvent::kName, this,
                          &Easter2020MainUICellController::OnBuyGoldenCoupon);
  } else {
    bus->RemoveEventListener(kAlbumRefreshEvent, this, &Easter2020MainUICellController::OnGotNewCard);
    bus->RemoveEventListener(kGoldenRewardEvent, this, &Easter2020MainUICellController::OnGoldenReward);
    bus->RemoveEventListener(BuyGoldenCouponRefreshUIEvent::kName, this,
                             &Easter2020MainUICellController::OnBuyGoldenCoupon);
  }
}

void Easter2020MainUICellController::Init(int cardId) { Refresh(cardId, false); }

void Easter2020MainUICellController::Refresh(int cardId, bool fromGotNewCard) {
  (void)fromGotNewCard;
  Bind();
  auto& m = M();
  _cardId = cardId;
  const int state = m.GetGoldenCoupoRewardState(cardId);
  GoldenRewardState = static_cast<ActivityGoldenRewardState>(state);
  auto card = m.Config().GetCardConfig(cardId);
  // The picture comes from the gallery's card table, while price and prop come from the event's
  // own config, so either may be absent without stopping the other.
  const auto& albums = GalleryConfigManager::Instance()->ActivityCardConfigsDict;
  const auto at = albums.find(cardId);
  const auto album = at == albums.end() ? nullptr : at->second;
  if (_view.IconImage && album && m.GalleryActivityConfig)
    _view.IconImage->SetSprite(m.GalleryActivityConfig->Atlas(), album->ImageName());

  // Each badge is compared with a different state, so at most one of the four is shown; a state
  // outside 0 to 3 hides them all.
  SetActive(Go(_view.NotAvailableState), GoldenRewardState == ActivityGoldenRewardState::NOTCARD);
  SetActive(Go(_view.PickableButNotRechargedState), GoldenRewardState == ActivityGoldenRewardState::NOTALIPAY);
  SetActive(Go(_view.RechargedAndAvailableState), GoldenRewardState == ActivityGoldenRewardState::CLAIM);
  SetActive(_view.ClaimedState.Get(), GoldenRewardState == ActivityGoldenRewardState::CLAIMED);

  std::shared_ptr<Config::RewardsConfig> reward;
  // Only the first reward type and the first count are shown. A card without reward types skips
  // the prop, and an empty count list reads as 0.
  if (card && !card->GoldenTicketRewardType().empty())
    reward = GameConfigManager::Instance()->GetRewardConfig(card->GoldenTicketRewardType().front());
  if (reward) {
    if (_view.GoldenPropIconImage) _view.GoldenPropIconImage->SetSprite("UICommon/UICommon", reward->Image());
    const auto& counts = card->GoldenTicketRewardCount();
    const int64_t count = counts.empty() ? 0 : counts.front();
    SetText(_view.GoldenPropQuantityText.Get(), Config::RewardsConfig::ParseRewardNumText(reward.get(), count));
  }

  // A price of -1 marks a card without config: it hides the price state below and makes OnClick
  // refuse the tap. A price of 0 passes both tests.
  _price = card ? card->RedeemPrice() : -1;
  SetText(_view.QuantityText.Get(), std::to_string(_price));
  const bool owned = GalleryActivityModelManager::Instance()->IsMyCard(cardId);
  SetActive(_view.NormalState.Get(), !owned && _price >= 0);
  SetActive(_view.FinishState.Get(), owned);
}

std::function<void()> Easter2020MainUICellController::GuideCallback() {
  // The callback holds a Ref instead of a raw pointer and tests it, since it may be kept longer
  // than the cell.
  engine::Ref<Easter2020MainUICellController> self = this;
  return [self] {
    if (self) self->OnClick();
  };
}

void Easter2020MainUICellController::OnClick() {
  auto& m = M();
  if (GalleryActivityModelManager::Instance()->IsMyCard(_cardId)) return;
  // Buying stays possible in the reward stage as well as while the activity is open.
  if (!(m.IsActivityOpened() || m.IsActivityInReward()) || _price < 0) return;
  Easter2020PuzzleBuyController::Open(_cardId);
}

void Easter2020MainUICellController::OnNotCardClick() {
  ShowTip(Go(_view.PickableButNotRechargedState), "&key.UI_Easter_2020_album_notice1");
}

void Easter2020MainUICellController::OnNotPayClick() {
  ShowTip(Go(_view.PickableButNotRechargedState), "&key.UI_Easter_2020_album_notice2");
}

void Easter2020MainUICellController::OnClaimClick() {
  // The reward window opens only after the model accepts the claim. The badge is not redrawn here;
  // OnGoldenReward does that when an event for this card arrives.
  if (!M().ClaimGoldenReward(_cardId)) return;
  Easter2020GoldenPropsRewardController::Open(_cardId);
}

void Easter2020MainUICellController::OnGotNewCard(BaseEvent& e) {
  const auto* event = dynamic_cast<const GalleryRefreshMainUIEvent*>(&e);
  // Every enabled cell hears this event, so all but the one showing the bought card drop out here,
  // as do events carrying the special value.
  if (!event || event->SpecialValue || event->ActivityCardID != _cardId) return;
  engine::GameObject* holder = _view.anim.Get();
  if (!holder) return;
  engine::GameObject* overlay = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
      "UI/" + M().GetResFolder() + "/Easter2020MainUICellAnim", nullptr);
  if (!overlay) return;
  // Hidden only once the overlay exists: a failed load returns earlier and leaves the cell as it
  // was. OnAnimationOver brings the lock icon back.
  SetActive(_view.lockIcon.Get(), false);
  SetActive(_view.NormalState.Get(), false);
  CommonUtils::AddChild(holder->transform(), overlay->transform());
  anim_ = overlay->GetOrAddComponent<Easter2020MainUICellAnimController>();
  anim_->SetData(this);
}

void Easter2020MainUICellController::OnAnimationOver() {
  DestroyChildren(_view.anim.Get());
  anim_ = nullptr;
  Refresh(_cardId, false);
  // Set after Refresh, which would otherwise decide this state from ownership alone. The lock icon
  // is restored by hand because Refresh never touches it.
  SetActive(_view.FinishState.Get(), true);
  SetActive(_view.lockIcon.Get(), true);
}

void Easter2020MainUICellController::OnGoldenReward(BaseEvent& e) {
  if (GoldenRewardCardId(e) == _cardId) Refresh(_cardId, false);
}

// The coupon is not tied to one card: it can move any owned card from NOTALIPAY to CLAIM, so there
// is no id filter here.
void Easter2020MainUICellController::OnBuyGoldenCoupon(BaseEvent&) { Refresh(_cardId, false); }

}  // namespace Corvane
