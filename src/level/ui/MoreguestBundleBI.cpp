/*
 * Builds the analytics payloads of the bundle as plain values: one goes along with the store
 * purchase, the other is the reason given when the bought rewards are granted; neither is sent
 * from here.
 */
#include "level/ui/MoreguestBundleBI.h"

#include <string>

#include "protocol/Protocol.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {
using Bi = CorvaneKit::Network::API::Protocol::BiEventRM9;
}

BIIAPExtra MoreguestBundleBI::ClickBuyMonetization() {
  BIIAPExtra extra;
  extra.placement = Bi::PLACEMENT_FAIL_BUNDLE;
  extra.data1 = std::to_string(ClientMgr::Instance()->MaxLevel());
  return extra;
}

void MoreguestBundleBI::DisplayMonetization(const Config::ShopConfig& /*shopConfig*/) {}

RMBI::ItemChangeReasonArgs MoreguestBundleBI::AddRewardChangeReasonArgs() {
  return RMBI::ItemChangeReasonArgs(Bi::ITEM_CHANGE_REASON_IAP);
}

}  // namespace Corvane
