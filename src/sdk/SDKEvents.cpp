#include "sdk/SDKEvents.h"

#include "sdk/DebugUtil.h"

namespace CorvaneKit {

AdsOnCurrencySpend& AdsOnCurrencySpend::Data(std::string currency, int amount) {
  DebugUtil::Log("AdsOnCurrencySpend name: {0} cut: {1}", currency, amount);
  name = std::move(currency);
  cut = amount < 0 ? 0 : amount;
  return *this;
}

}  // namespace CorvaneKit
