/*
 * Serves each balance by calling a stored function at read time, so no number is cached here and a
 * reader gets what the source returns at that moment.
 */
#include "ui/CurrencyBalances.h"

#include <utility>

#include "engine/Seam.h"

namespace ui {
namespace {

// A function-local static is built on first use, so a setter called during static initialization
// still finds a constructed source.
CurrencyBalances::Source& CoinSource() {
  static CurrencyBalances::Source source;
  return source;
}

CurrencyBalances::Source& DiamondSource() {
  static CurrencyBalances::Source source;
  return source;
}

}  // namespace

int CurrencyBalances::Coins() {
  if (CoinSource()) return CoinSource()();
  engine::WarnSeamUnfilled("CurrencyBalances::SetCoinSource", "the coin balance reads 0");
  return 0;
}

int CurrencyBalances::Diamonds() {
  if (DiamondSource()) return DiamondSource()();
  engine::WarnSeamUnfilled("CurrencyBalances::SetDiamondSource", "the diamond balance reads 0");
  return 0;
}

void CurrencyBalances::SetCoinSource(Source source) { CoinSource() = std::move(source); }
void CurrencyBalances::SetDiamondSource(Source source) { DiamondSource() = std::move(source); }

}  // namespace ui
