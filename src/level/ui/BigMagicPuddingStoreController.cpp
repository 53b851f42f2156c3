/*
 * Sells one boost from a window that holds the level paused. Init must follow the opening, since
 * it supplies the level and price that the buy handler needs and sends the pause event. Both the
 * close button and a successful purchase end in OnClickClose, which sends the matching resume
 * event. A purchase that cannot be paid for leads to the store instead and leaves the pause in
 * place.
 */
#include "level/ui/BigMagicPuddingStoreController.h"

#include <string>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelSeams.h"
#include "level/helpers/GameHelper.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(BigMagicPuddingStoreController);

namespace {

using BiEventRM9 = RMBI::BiEventRM9;
constexpr int kBigFood = static_cast<int>(BoostTypeEnum::E_BigFood);

// The level named in item-change records: the event's level on an event level.
std::string ReasonLevelId(const LevelCollection& level) {
  return std::to_string(static_cast<int>(level.ActivityType) != 0 ? level.ActivityLevelId : level.LevelId);
}

}  // namespace

BigMagicPuddingStoreController::View::View() {
  Bind("BigMagicPuddingStore", Panel);
  Bind("BigMagicPuddingStore/close", CloseButton);
  Bind("BigMagicPuddingStore/Button", BuyButton);
  Bind("BigMagicPuddingStore/Button/NumberText", NumberText);
}
bool BigMagicPuddingStoreController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void BigMagicPuddingStoreController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  mAniNode = _view.Panel;
  PriceText = _view.NumberText;
  engine::Ref<BigMagicPuddingStoreController> self = this;
  auto hook = [&](engine::Button* button, void (BigMagicPuddingStoreController::*handler)()) {
    if (!button) return;  // the bind logged it
    // The handler captures a Ref and checks it on every click, so a click does nothing once the
    // Ref no longer gives a window.
    button->onClick.Add([self, handler] {
      if (auto* window = self.Get()) (window->*handler)();
    });
  };
  hook(_view.CloseButton.Get(), &BigMagicPuddingStoreController::OnClickClose);
  hook(_view.BuyButton.Get(), &BigMagicPuddingStoreController::OnClickBuy);
}

void BigMagicPuddingStoreController::OnOpenWindow(const Args& /*objs*/) {
  if (mAniNode) CommonUtils::TweenOpen(mAniNode->transform());
}

void BigMagicPuddingStoreController::Init(Corvane::LevelCollection* level) {
  LevelCollection = level;
  // Without a level the price is -1, which OnClickBuy treats as not for sale.
  price = level ? GameHelper::GetBoostPriceInGame(*level, BoostTypeEnum::E_BigFood) : -1;
  if (PriceText) PriceText->SetText(std::to_string(price));
  // Each pause sent here relies on OnClickClose for its resume; closing the window by another path
  // must send C_GameResume as well.
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
}

void BigMagicPuddingStoreController::OnClickBuy() {
  // The level is dereferenced below for the record's level id, so this check has to come first.
  if (!LevelCollection) {
    engine::Debug::LogError("BigMagicPuddingStoreController: bought before Init gave a level");
    return;
  }
  RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_BUY_IN_LEVEL_BOOST);
  reason.data1 = ReasonLevelId(*LevelCollection);
  // The price is tested first, so a price of 0 or -1 never reaches CostDiamond. The boost is
  // granted only when CostDiamond returns true.
  if (price >= 1 && DiamondModel::Instance()->CostDiamond(price, reason, true)) {
    StoreUIModel* store = StoreUIModel::Instance();
    store->AddBoostBuyCount(kBigFood, 1);
    store->AddBoost(kBigFood, 1, GetWay::Exchanged, reason, true);
    // Refreshed after AddBoost so that the level's boost display can pick up the new boost.
    if (LevelCollection->GameUICtr) LevelCollection->GameUICtr->RefreshFoodBoostUI();
    OnClickClose();
    return;
  }
  // Reached with no valid price or when the diamonds were not taken. The window stays open and no
  // resume is sent, so the level is still paused behind the store.
  AudioManager::PlaySound("sfx_button_s");
  BIIAPExtra extra;
  extra.placement = BiEventRM9::PLACEMENT_LEVEL_BUY_BIG_FOOD;
  extra.data1 = std::to_string(LevelCollection->LevelId);
  LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Purchase, false, extra, ILevelUiStore::Position::lobby, -1,
                                     BoostTypeEnum::E_None);
}

void BigMagicPuddingStoreController::OnClickClose() {
  // The resume goes out at once, before the closing animation has finished.
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume);
  engine::Ref<BigMagicPuddingStoreController> self = this;
  auto close = [self] {
    if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(false, false);
  };
  // The window is closed by the animation's callback; without a node to animate, it closes
  // directly.
  if (mAniNode) CommonUtils::TweenClose(mAniNode->transform(), close);
  else close();
}

}  // namespace Corvane
