/*
 * Keeps one replaceable check in a function-local static and gives a fixed answer while that check
 * is empty.
 */
#include "economy/store/OfferOpenCheck.h"

#include <utility>

#include "engine/Seam.h"

namespace Corvane {
namespace {

OfferOpenCheck::Check& Slot() {
  static OfferOpenCheck::Check check;
  return check;
}

}  // namespace

void OfferOpenCheck::Set(Check check) { Slot() = std::move(check); }

bool OfferOpenCheck::Run(const std::vector<int>& openType, const std::vector<int>& openTypeParam,
                         const std::string& logTitle, bool log) {
  // An empty std::function tests false, so a null passed to Set leads to the fallback below.
  if (const Check& check = Slot()) return check(openType, openTypeParam, logTitle, log);
  if (openType.empty()) return true;
  engine::WarnSeamUnfilled("ActivityModel.CheckOpenType", "a bundle with opening conditions does not show");
  return false;
}

}  // namespace Corvane
