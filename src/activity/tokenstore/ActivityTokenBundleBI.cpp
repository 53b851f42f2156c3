/*
 * Supplies the analytics values for token bundle purchases. The two extras share one builder and
 * differ only in their placement, while the display call just writes to the log.
 */
#include "activity/tokenstore/ActivityTokenBundleBI.h"

#include <string>

#include "config/GameTables.h"
#include "engine/Log.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {

// The level is read at the moment of the call, so an extra that a caller keeps still holds the
// highest level from when it was built.
BIIAPExtra Extra(BIIAPExtra::Placement placement) {
  BIIAPExtra extra;
  extra.placement = placement;
  extra.data1 = std::to_string(ClientMgr::Instance()->MaxLevel());
  return extra;
}

}  // namespace

BIIAPExtra ActivityTokenBundleBI::ClickBuyMonetization() {
  return Extra(RMBI::BiEventRM9::PLACEMENT_GALLERY_TOKEN_BUNDLE);
}

BIIAPExtra ActivityTokenBundleBI::ClickLackMonetization() {
  return Extra(RMBI::BiEventRM9::PLACEMENT_FLIP_LACK_TOKEN);
}

// A null row is logged and ends the call, since the line below reads its fields.
void ActivityTokenBundleBI::DisplayTokenBundle(const Config::ShopConfig* shopConfig) {
  if (!shopConfig) {
    engine::Debug::LogError("ActivityTokenBundleBI.DisplayTokenBundle: shopConfig is null.");
    return;
  }
  engine::Debug::Log("ActivityTokenBundleBI::DisplayTokenBundle: shopConfig [ID:" + std::to_string(shopConfig->Id()) +
                     ", productID:" + shopConfig->Product_Id() + ", productID_IOS:" + shopConfig->Product_Id_IOS() +
                     ", type:" + std::to_string(shopConfig->ProductType()) + "]");
}

RMBI::ItemChangeReasonArgs ActivityTokenBundleBI::AddRewardChangeReasonArgs() {
  return RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP);
}

}  // namespace Corvane
