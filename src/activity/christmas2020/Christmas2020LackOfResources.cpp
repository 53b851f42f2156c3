#include "activity/christmas2020/Christmas2020LackOfResources.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/seasonal/SeasonalRewardRedeem.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/DiamondModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020LackOfResourcesController, Christmas2020LackOfResourcesController);

namespace Corvane {

namespace {

using namespace easter2020ui;

Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }

}  // namespace

Christmas2020LackOfResourcesController* Christmas2020LackOfResourcesController::Open(int cardId) {
  Christmas2020ActivityBI::ShowShortage(cardId);
  return UIManager::Instance()->OpenWindow<Christmas2020LackOfResourcesController>(kLayout, UIWindowType::PopupTip,
                                                                                   {std::any(cardId)});
}

Christmas2020LackOfResourcesView::Christmas2020LackOfResourcesView() {
  Bind("ROOT", ROOTTransform, ROOTRectTransform, ROOTImage);
  Bind("ROOT/TitleGroup/__close", __closeTransform, __closeRectTransform, __closeButton);
  Bind("ROOT/TitleGroup/__Title", __TitleTransform, __TitleRectTransform, __TitleTextMesh);
  Bind("ROOT/MiddleGroup/ToShop/ButtonBuy", ButtonBuyTransform, ButtonBuyButton);
  Bind("ROOT/MiddleGroup/ToShop/Image/__card", __cardTransform, __cardRectTransform, __cardImage);
  const std::string content = "ROOT/MiddleGroup/ToShop/ContentGroup/";
  struct Amount {
    const char* name;
    engine::Ref<engine::Transform>& transform;
    engine::Ref<engine::RectTransform>& rect;
    engine::Ref<engine::Text>& text;
  };
  const Amount amounts[] = {
      {"__QuantityText1", __QuantityText1Transform, __QuantityText1RectTransform, __QuantityText1TextMesh},
      {"__LackOfQuantityText1", __LackOfQuantityText1Transform, __LackOfQuantityText1RectTransform,
       __LackOfQuantityText1TextMesh},
      {"__QuantityText2", __QuantityText2Transform, __QuantityText2RectTransform, __QuantityText2TextMesh},
      {"__LackOfQuantityText2", __LackOfQuantityText2Transform, __LackOfQuantityText2RectTransform,
       __LackOfQuantityText2TextMesh},
      {"__QuantityText3", __QuantityText3Transform, __QuantityText3RectTransform, __QuantityText3TextMesh},
      {"__LackOfQuantityText3", __LackOfQuantityText3Transform, __LackOfQuantityText3RectTransform,
       __LackOfQuantityText3TextMesh},
  };
  for (const Amount& a : amounts) {
    Bind(content + a.name, a.transform, a.rect, a.text);
  }
  Bind("ROOT/MiddleGroup/__ToLevel", __ToLevelTransform, __ToLevelRectTransform);
  Bind("ROOT/MiddleGroup/__ToLevel/ButtonLevel", ButtonLevelTransform, ButtonLevelButton);
}

void Christmas2020LackOfResourcesController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<Christmas2020LackOfResourcesController> self = this;
  WireButton(_view.__closeButton.Get(), [self] {
    if (self) self->OnCloseClick();
  });
  WireButton(_view.ButtonBuyButton.Get(), [self] {
    if (self) self->OnBuyClick();
  });
  WireButton(_view.ButtonLevelButton.Get(), [self] {
    if (self) self->OnPlayClick();
  });
  // The amounts and the title show the texts set here, not their layout terms.
  for (engine::Text* text : {_view.__QuantityText1TextMesh.Get(), _view.__QuantityText2TextMesh.Get(),
                             _view.__QuantityText3TextMesh.Get(), _view.__TitleTextMesh.Get()})
    if (text)
      if (auto* localize = text->gameObject()->GetComponent<AbstractLocalize>()) localize->SetTerm({});
  SetActive(_view.__ToLevelTransform ? _view.__ToLevelTransform->gameObject() : nullptr,
            M().IsActivityOpened() && M().GetLevel() != nullptr);
  if (auto* canvas = _view.Canvas.Get()) canvas->sortingOrder += 1;
}

void Christmas2020LackOfResourcesController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  buying_ = false;
  TweenIn(_view.ROOTTransform.Get());
  const int* id = args.empty() ? nullptr : std::any_cast<int>(&args.front());
  Fill(id ? *id : 0);
}

void Christmas2020LackOfResourcesController::Fill(int cardId) {
  cardId_ = cardId;
  std::shared_ptr<ActivityCardConfig> card;
  for (const auto& row : M().Sheets().Cards())
    if (row && row->CardID() == cardId) {
      card = row;
      break;
    }
  const std::shared_ptr<Config::GalleryActivityCardConfig> album = seasonal::AlbumCard(cardId);
  if (!card || !album) engine::Debug::LogError("Christmas2020LackOfResources: no card " + std::to_string(cardId));
  if (engine::Image* image = _view.__cardImage.Get(); image && album && M().GalleryActivityConfig)
    image->SetSprite(M().GalleryActivityConfig->Atlas(), album->ImageName());
  balance_ = M().Bell();
  price_ = card ? card->RedeemPrice() : 0;
  diamonds_ = M().GetDiamond(std::max(0, price_ - balance_));
  seasonal::ShowRedeemCosts(_view.__QuantityText1TextMesh.Get(), _view.__QuantityText2TextMesh.Get(),
                            _view.__QuantityText3TextMesh.Get(), price_, balance_, diamonds_);
  SetText(_view.__TitleTextMesh.Get(), album ? Localized(album->CardName()) : std::string());
}

void Christmas2020LackOfResourcesController::OnCloseClick() { TweenCloseThen(this, _view.ROOTTransform.Get()); }

void Christmas2020LackOfResourcesController::OnBuyClick() {
  if (buying_) return;
  buying_ = true;
  SetInteractable(_view.ButtonBuyButton.Get(), false);
  const int cardId = cardId_;
  const int price = price_;
  TweenCloseThen(this, _view.ROOTTransform.Get(), [cardId, price] {
    auto& m = M();
    const int balance = m.Bell();
    const int shortfall = std::max(0, price - balance);
    // Without an exchange rate the shortfall costs 0 diamonds: the balance alone buys the card.
    const int cost = m.GetDiamond(shortfall);
    if (DiamondModel::Instance()->DiamondNumber() < cost) {
      seasonal::OpenRedeemStore(Christmas2020ActivityModel::kTypeName, cardId);
      return;
    }
    const RMBI::ItemChangeReasonArgs reason = Christmas2020ActivityBI::RedeemCardItemChangeReason(cardId);
    // Only the part of the price the balance covers is spent.
    seasonal::RedeemCard(cardId, cost, reason, [&] { m.ChangeBell(-std::min(balance, price), reason); });
  });
}

void Christmas2020LackOfResourcesController::OnPlayClick() {
  Christmas2020StartUIController::Open(false);
  Christmas2020ActivityBI::ClickPlay(false);
}

}  // namespace Corvane
