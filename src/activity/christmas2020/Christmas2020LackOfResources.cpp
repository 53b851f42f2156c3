/*
 * Supplies the Christmas 2020 parts of the shared card shortage window, whose behaviour lives in
 * the SeasonalShortageWindow template. The view ties node paths of the layout to its members, and
 * Parts() then hands the template the widgets under neutral names. kShortage adds what differs by
 * edition: what the play button does and how a card id becomes a config row. A renamed layout node
 * therefore has to be followed in the view's constructor, while the shared steps stay as they are.
 */
#include "activity/christmas2020/Christmas2020LackOfResources.h"

#include <memory>
#include <string>

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/seasonal/SeasonalShortageWindowSteps.h"
#include "config/LocalizedText.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020LackOfResourcesController, Christmas2020LackOfResourcesController);

namespace Corvane {

// The header declares this instantiation extern, so other sources rely on the copy made here.
// Without it the template's members that are not inline would be missing at link time. The
// argument list must match the header's.
template class SeasonalShortageWindow<Christmas2020LackOfResourcesController, Christmas2020ActivityModel,
                                     Christmas2020LackOfResourcesView, Christmas2020ActivityBI>;

// The price shown is paid again; any card is bought, owned or not, and the
// balance pays at most the price.
const SeasonalShortageEdition Christmas2020LackOfResourcesController::kShortage{
    .name = "Christmas2020LackOfResources",
    .play =
        [] {
          Christmas2020StartUIController::Open(false);
          Christmas2020ActivityBI::ClickPlay(false);
        },
    .card =
        [](int cardId) -> std::shared_ptr<ActivityCardConfig> {
          // A linear search that skips null rows. The first row with the id wins if there are
          // duplicates, and an unknown id gives null, which the caller has to expect.
          for (const auto& row : Christmas2020ActivityModel::Instance()->Sheets().Cards())
            if (row && row->CardID() == cardId) return row;
          return nullptr;
        },
};

Christmas2020LackOfResourcesView::Christmas2020LackOfResourcesView() {
  Bind("ROOT", ROOTTransform, ROOTRectTransform, ROOTImage);
  Bind("ROOT/TitleGroup/__close", __closeTransform, __closeRectTransform, __closeButton);
  Bind("ROOT/TitleGroup/__Title", __TitleTransform, __TitleRectTransform, __TitleTextMesh);
  Bind("ROOT/MiddleGroup/ToShop/ButtonBuy", ButtonBuyTransform, ButtonBuyButton);
  Bind("ROOT/MiddleGroup/ToShop/Image/__card", __cardTransform, __cardRectTransform, __cardImage);
  const std::string content = "ROOT/MiddleGroup/ToShop/ContentGroup/";
  // The members are references to the view's own fields, so the loop below fills the view directly
  // and not a copy.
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
    // The first entry, for example, binds ROOT/MiddleGroup/ToShop/ContentGroup/__QuantityText1 to
    // its transform, rect and text.
    Bind(content + a.name, a.transform, a.rect, a.text);
  }
  Bind("ROOT/MiddleGroup/__ToLevel", __ToLevelTransform, __ToLevelRectTransform);
  Bind("ROOT/MiddleGroup/__ToLevel/ButtonLevel", ButtonLevelTransform, ButtonLevelButton);
}

// Hands out plain pointers without ownership. The view has to be bound before this is called,
// otherwise the parts come out null.
SeasonalShortageParts Christmas2020LackOfResourcesView::Parts() const {
  auto label = [](const engine::Ref<engine::Text>& text) {
    // The LocalizeText is looked up on the text's own object. An unbound text gives a label with
    // two null pointers, and a text without that component gives a null second one.
    return SeasonalShortageLabel{text.Get(), text ? text->gameObject()->GetComponent<LocalizeText>() : nullptr};
  };
  // The numbered texts carry their meaning by position: 1 is the price, 2 the owned balance, 3 the
  // diamonds. Swapping two of them would put a right amount in the wrong place. The "LackOf" texts
  // are bound but not passed on.
  return {.close = __closeButton.Get(),
          .buy = ButtonBuyButton.Get(),
          .play = ButtonLevelButton.Get(),
          .root = ROOTTransform.Get(),
          .canvas = Canvas.Get(),
          .playOffer = __ToLevelTransform ? __ToLevelTransform->gameObject() : nullptr,
          .card = __cardImage.Get(),
          .price = label(__QuantityText1TextMesh),
          .owned = label(__QuantityText2TextMesh),
          .diamonds = label(__QuantityText3TextMesh),
          .title = label(__TitleTextMesh)};
}

}  // namespace Corvane
