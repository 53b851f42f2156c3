#pragma once
// The purchase analytics parameters a seller hands to the store and its
// delivery (the store model's BIIAPExtra): the seller fills placement and
// data1/data2, the delivery fills productId and transactionId.
#include <string>

#include "protocol/Protocol.h"

namespace Corvane {

struct BIIAPExtra {
  using Placement = CorvaneKit::Network::API::Protocol::BiEventRM9::MonetizationIAPEventPlacement;
  Placement placement = CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_UNKNOWN;
  std::string data1, data2, data3;
  std::string productId;
  std::string transactionId;
};

}  // namespace Corvane
