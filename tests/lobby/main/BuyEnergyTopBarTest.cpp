// The lobby's default features open the economy's buy-energy window for the
// top bar's energy button.
#include <gtest/gtest.h>

#include "economy/currency/EnergyModel.h"
#include "economy/store/energy/BuyEnergyController.h"
#include "economy/store/window/StoreUiFixture.h"
#include "lobby/main/MainUIServices.h"

namespace storeuitest {
namespace {

class BuyEnergyTest : public StoreUiFixture {
 protected:
  static void SetEnergy(int n) {
    EnergyModel::Instance()->SetEnergy(n, GetWay::Free,
                                       RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }
};

TEST_F(BuyEnergyTest, TheTopBarsEnergyButtonOpensTheWindow) {
  MainUIServices::SetFeatures(nullptr);
  SetEnergy(1);
  MainUIServices::Features().OpenBuyEnergy();
  Step();
  EXPECT_NE(BuyEnergyController::GetUIWindow(), nullptr);
}

}  // namespace
}  // namespace storeuitest
