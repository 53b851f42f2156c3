#pragma once
// The coin and diamond balances that the reward fly effects announce when
// their icons land. The economy's coin and diamond models set the sources
// when they come alive (a reward that flies was granted through them first);
// without a source a balance reads 0, and the first read warns once. The
// sources reach the models through their Instance(), so a world reset keeps
// them.
#include <functional>

namespace ui {

struct CurrencyBalances {
  using Source = std::function<int()>;
  static int Coins();
  static int Diamonds();
  // An empty source clears it.
  static void SetCoinSource(Source source);
  static void SetDiamondSource(Source source);
};

}  // namespace ui
