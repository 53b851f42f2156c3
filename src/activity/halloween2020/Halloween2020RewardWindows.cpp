/*
 * Supplies the Halloween 2020 side of the shared reward windows: the registered component names,
 * the instantiated gift, help and shortage templates, and the edition's own calls and settings.
 * The flow of a window comes from its template, which is given the edition through hooks such as
 * ReportOpen and Opened, or through the settings in kShortage. The header declares the shortage
 * template extern, so other sources link to the instantiation made here.
 */
#include "activity/halloween2020/Halloween2020RewardWindows.h"

#include <memory>

#include "activity/config/ActivityTableRecords.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "activity/seasonal/SeasonalGiftRewardSteps.h"
#include "activity/seasonal/SeasonalHubHelpWindowSteps.h"
#include "activity/seasonal/SeasonalRewardRedeem.h"
#include "activity/seasonal/SeasonalShortageWindowSteps.h"
#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GetRewardController, Halloween2020GetRewardController);
// One class serves both layouts of the get-reward window, so it is registered under two names,
// matching the two entries of m_resNames: the normal form and the chest form. Dropping either
// leaves that form's name without a component.
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GetRewardController, Halloween2020BoxGetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GiftRewardController, Halloween2020GiftRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LuckyDaysIconController, Halloween2020LuckyDaysIconController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020MainHelpController, Halloween2020MainHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GoldenPropsGetNoticeController,
                             Halloween2020GoldenPropsGetNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LackOfResourcesController, Halloween2020LackOfResourcesController);

namespace Corvane {

// ---- stage gift --------------------------------------------------------------------------------

template class SeasonalGiftRewardWindow<Halloween2020GiftRewardController, Halloween2020ActivityModel,
                                        Halloween2020GiftRewardView>;

// Hook for the shared gift window, static because the report needs nothing but the stage id.
void Halloween2020GiftRewardController::ReportOpen(int stageID) {
  Halloween2020ActivityBI::ClickClaimStageRewards(stageID);
}

// ---- help --------------------------------------------------------------------------------------

template class SeasonalHubHelpWindow<
    UIActivityWindow<Halloween2020ActivityModel, Halloween2020ConfigManager, Halloween2020MainHelpController>,
    Halloween2020MainHelpController, Halloween2020MainHelpView>;

// The path must match the layout's hierarchy, since TapToContinue returns whatever was bound here.
Halloween2020MainHelpView::Halloween2020MainHelpView() { Bind("ROOT/BottomGroup/DescriptionText", DescriptionText); }

void Halloween2020MainHelpController::Opened() { Halloween2020ActivityBI::ShowHelp(); }

// ---- shortage ----------------------------------------------------------------------------------

template class SeasonalShortageWindow<Halloween2020LackOfResourcesController, Halloween2020ActivityModel,
                                     Halloween2020LackOfResourcesView, Halloween2020ActivityBI>;

// The card through the resources manager; after buy or close the buttons do
// nothing, and opening enables buy again. The buy reads the card's row
// again, buys no owned card, counts a negative balance as 0, takes the
// whole balance and opens the store model's window.
const SeasonalShortageEdition Halloween2020LackOfResourcesController::kShortage{
    .name = "Halloween2020LackOfResources",
    .play =
        [] {
          // Like the card lookups below, this reaches its singletons when it is called, not when
          // kShortage is built. Static initialisation therefore needs no model or configuration to
          // exist yet.
          Halloween2020StartUIController::Open(false);
          Halloween2020ActivityBI::ClickPlay(false);
        },
    .card = [](int cardId) { return SnowActivityConfigManager().GetCardConfig(cardId); },
    .cardAtBuy = [](int cardId) { return SnowActivityModel()->Sheets().GetCardConfig(cardId); },
    .pictureFromResources = true,
    .tapsWaitForClose = true,
    .enableBuyOnOpen = true,
    .balanceAtLeastZero = true,
    .ownedCheck = SeasonalShortageOwnedCheck::BeforeStore,
    .takeWholeBalance = true,
    .store = seasonal::RedeemStore::StoreWindow,
};

}  // namespace Corvane
