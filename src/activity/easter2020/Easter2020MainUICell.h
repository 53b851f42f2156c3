#pragma once
// One album card of the Easter 2020 main window's list (a pooled cell): the
// card's picture, its price in bells while missing or the owned mark, and its
// golden prop with a badge in one of four states. A missing card's tap opens
// the puzzle buy window; the badge explains or claims the golden prop. A card
// just bought plays the new-card overlay, then shows as owned. Main thread only.
#include <functional>

#include "activity/easter2020/Easter2020Views.h"
#include "engine/Component.h"
#include "engine/Object.h"

class BaseEvent;

namespace Corvane {

// The golden prop of one card (Easter2020ActivityModel::GetGoldenCoupoRewardState).
enum class ActivityGoldenRewardState {
  NOTCARD = 0,    // the card is not owned
  NOTALIPAY = 1,  // owned, the golden coupon is not active
  CLAIM = 2,      // owned, coupon active, the golden prop not claimed
  CLAIMED = 3,    // claimed
};

// The operation the new-card overlay's animation calls at its end.
class PickableButNotRechargedStateAnimationEvent {
 public:
  virtual ~PickableButNotRechargedStateAnimationEvent() = default;
  virtual void OnAnimationOver() = 0;
};

class Easter2020MainUICellController;

// The card id of a golden-reward event (the album row it carries, or the
// card paid); -1 for any other event.
int GoldenRewardCardId(const BaseEvent& e);

// The new-card overlay over a cell; its animation ends in OnAnimationOver.
class Easter2020MainUICellAnimController : public engine::Behaviour, public PickableButNotRechargedStateAnimationEvent {
 public:
  void Awake() override;
  void SetData(Easter2020MainUICellController* cell);
  void OnAnimationOver() override;
  const Easter2020MainUICellAnimView& view() const { return _view; }

 private:
  Easter2020MainUICellAnimView _view;
  engine::Ref<Easter2020MainUICellController> cell_;
};

class Easter2020MainUICellController : public engine::Behaviour, public PickableButNotRechargedStateAnimationEvent {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Init(int cardId);
  // Fills the cell for the card (the flag changes nothing).
  void Refresh(int cardId, bool fromGotNewCard);
  int CardId() const { return _cardId; }
  // Performs the cell's tap (the guide's action on the card).
  std::function<void()> GuideCallback();
  void OnAnimationOver() override;
  void OnClick();
  void OnNotCardClick();
  void OnNotPayClick();
  void OnClaimClick();
  ActivityGoldenRewardState GoldenRewardState = ActivityGoldenRewardState::NOTCARD;
  const Easter2020MainUICellView& view() const { return _view; }
  Easter2020MainUICellAnimController* Overlay() const { return anim_.Get(); }

 private:
  void Bind();
  void Listen(bool on);
  void OnGotNewCard(BaseEvent& e);
  void OnGoldenReward(BaseEvent& e);
  void OnBuyGoldenCoupon(BaseEvent& e);
  Easter2020MainUICellView _view;
  int _cardId = 0;
  int _price = -1;
  engine::Ref<Easter2020MainUICellAnimController> anim_;
  bool bound_ = false;
  bool listening_ = false;
};

}  // namespace Corvane
