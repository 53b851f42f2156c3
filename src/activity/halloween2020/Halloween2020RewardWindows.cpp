#include "activity/halloween2020/Halloween2020RewardWindows.h"

#include <any>
#include <cstdlib>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020UiCommon.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "activity/seasonal/SeasonalGiftRewardSteps.h"
#include "activity/seasonal/SeasonalHubHelpWindowSteps.h"
#include "activity/seasonal/SeasonalRewardRedeem.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/EColor.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "protocol/Protocol.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GetRewardController, Halloween2020GetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GetRewardController, Halloween2020BoxGetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GiftRewardController, Halloween2020GiftRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LuckyDaysIconController, Halloween2020LuckyDaysIconController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020MainHelpController, Halloween2020MainHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GoldenPropsGetNoticeController,
                             Halloween2020GoldenPropsGetNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LackOfResourcesController, Halloween2020LackOfResourcesController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using halloween2020ui::TweenCloseThen;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }
std::string Path(const char* layout) { return M().GetResFolder() + "/" + layout; }

}  // namespace

// ---- stage gift --------------------------------------------------------------------------------

template class SeasonalGiftRewardWindow<Halloween2020GiftRewardController, Halloween2020ActivityModel,
                                        Halloween2020GiftRewardView>;

void Halloween2020GiftRewardController::ReportOpen(int stageID) {
  Halloween2020ActivityBI::ClickClaimStageRewards(stageID);
}

// ---- help --------------------------------------------------------------------------------------

template class SeasonalHubHelpWindow<
    UIActivityWindow<Halloween2020ActivityModel, Halloween2020ConfigManager, Halloween2020MainHelpController>,
    Halloween2020MainHelpController, Halloween2020MainHelpView>;

Halloween2020MainHelpView::Halloween2020MainHelpView() { Bind("ROOT/BottomGroup/DescriptionText", DescriptionText); }

void Halloween2020MainHelpController::Opened() { Halloween2020ActivityBI::ShowHelp(); }

// ---- shortage ----------------------------------------------------------------------------------

Halloween2020LackOfResourcesController* Halloween2020LackOfResourcesController::Open(int cardId) {
  Halloween2020ActivityBI::ShowShortage(cardId);
  return UIManager::Instance()->OpenWindow<Halloween2020LackOfResourcesController>(Path(kName), UIWindowType::PopupTip,
                                                                                   {std::any(cardId)});
}

void Halloween2020LackOfResourcesController::PrivateAwake() {
  auto& v = _view;
  v.FindChildren(transform(), true);
  engine::Ref<Halloween2020LackOfResourcesController> self(this);
  auto on = [self](void (Halloween2020LackOfResourcesController::*fn)()) {
    return [self, fn] {
      if (self && !self->closing_) ((*self.Get()).*fn)();
    };
  };
  WireButton(v.closeButton.Get(), on(&Halloween2020LackOfResourcesController::OnCloseClick));
  WireButton(v.ButtonBuyButton.Get(), on(&Halloween2020LackOfResourcesController::OnBuyClick));
  WireButton(v.ButtonLevelButton.Get(), on(&Halloween2020LackOfResourcesController::OnPlayClick));
  // The texts show what the window writes, never their layout terms.
  for (LocalizeText* text : {v.QuantityText1TextMesh.Get(), v.QuantityText2TextMesh.Get(),
                             v.QuantityText3TextMesh.Get(), v.TitleTextMesh.Get()})
    if (text) text->SetTerm("");
  // Play stands only while the event runs and has a level to play.
  SetActive(v.ToLevelGameObject.Get(), M().IsActivityOpened() && M().GetLevel() != nullptr);
  if (v.Canvas) v.Canvas->sortingOrder += 1;
}

void Halloween2020LackOfResourcesController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  SetInteractable(_view.ButtonBuyButton.Get(), true);
  if (_view.ROOTTransform) CommonUtils::TweenOpen(_view.ROOTTransform.Get());
  const int* id = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
  Init(id ? *id : 0);
}

void Halloween2020LackOfResourcesController::Init(int cardId) {
  auto& v = _view;
  cardId_ = cardId;
  _activityCard = SnowActivityConfigManager().GetCardConfig(cardId);
  _galleryCard = seasonal::AlbumCard(cardId);
  if (!_activityCard || !_galleryCard)
    engine::Debug::LogError("Halloween2020LackOfResources: no card " + std::to_string(cardId));
  const int price = _activityCard ? _activityCard->RedeemPrice() : 0;
  const int owned = M().Bell();
  missing_ = std::max(0, price - owned);
  diamonds_ = M().GetDiamond(missing_);
  seasonal::ShowRedeemCosts(v.QuantityText1Text.Get(), v.QuantityText2Text.Get(), v.QuantityText3Text.Get(), price,
                            owned, diamonds_);
  SetText(v.TitleText.Get(), _galleryCard ? Localized(_galleryCard->CardName()) : std::string());
  if (engine::Image* picture = v.cardImage.Get())
    if (_galleryCard && M().GalleryActivityConfig)
      AtlasUtils::SetAtlas(picture, M().GalleryActivityConfig->Atlas(), _galleryCard->ImageName(), false);
}

void Halloween2020LackOfResourcesController::OnBuyClick() {
  SetInteractable(_view.ButtonBuyButton.Get(), false);
  closing_ = true;
  const int cardId = cardId_;
  TweenCloseThen(this, _view.ROOTTransform.Get(), [cardId] {
    auto card = M().Sheets().GetCardConfig(cardId);
    if (!card || GalleryActivityModelManager::Instance()->IsMyCard(cardId)) return;
    // The balance is read again: it may have changed while the window was open.
    const int owned = std::max(0, M().Bell());
    const int cost = M().GetDiamond(card->RedeemPrice() - owned);
    if (DiamondModel::Instance()->DiamondNumber() < cost) {
      BIIAPExtra extra;
      extra.placement = static_cast<BIIAPExtra::Placement>(9);
      extra.data1 = Halloween2020ActivityModel::kTypeName;
      extra.data2 = std::to_string(cardId);
      StoreUIModel::Instance()->OpenStore(UIWindowType::PopupTip, StoreUIModel::StoreType::Purchase, &extra,
                                          StoreUIModel::Position::lobby, -1, BoostTypeEnum::E_None);
      return;
    }
    const auto reason = Halloween2020ActivityBI::RedeemCardItemChangeReason(cardId);
    seasonal::RedeemCard(cardId, cost, reason, [&] { M().ChangeBell(-owned, reason); });
  });
}

void Halloween2020LackOfResourcesController::OnPlayClick() {
  Halloween2020StartUIController::Open(false);
  Halloween2020ActivityBI::ClickPlay(false);
}

void Halloween2020LackOfResourcesController::OnCloseClick() {
  closing_ = true;
  TweenCloseThen(this, _view.ROOTTransform.Get());
}

}  // namespace Corvane
