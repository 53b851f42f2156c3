// The boost help tip: its four cells from the boost table (what an unlocked
// boost does, the level that unlocks a locked one), its bubble placed at a
// world position, and a press outside the bubble that closes it for good.
#include <gtest/gtest.h>

#include <string>

#include "config/CommonUtilsLevels.h"
#include "config/ConfigSources.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/store/PropTipController.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "ui/UIManager.h"

namespace {

using Corvane::PropTipController;
using Corvane::UIManager;

constexpr const char* kPath = "Common/PropTip";

class PropTipControllerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(1'700'000'000'000);
    engine::Screen::SetResolution(1080, 1920);
  }
  void TearDown() override {
    Corvane::Config::SetLevelUnlockedCheck(nullptr);
    WorldTest::TearDown();
  }
  static bool Shown(const engine::Ref<engine::Transform>& t) { return t && t->gameObject()->ActiveSelf(); }
  static std::string Text(const engine::Ref<Corvane::LocalizeText>& t) { return t ? t->text() : "<missing>"; }
  static bool IsOpen() { return UIManager::Instance()->IsWindowOpen(kPath); }
};

TEST_F(PropTipControllerTest, EachCellShowsItsBoostAndEitherWhatItDoesOrTheLevelThatUnlocksIt) {
  // Super cook opens at 1013; double profit (1021) stays locked.
  Corvane::Config::SetLevelUnlockedCheck([](int level) { return level <= 1013; });
  ASSERT_TRUE(Corvane::StoreUIModel::Instance()->IsBoostUnlocked(1));
  PropTipController* tip = PropTipController::Open();
  ASSERT_NE(tip, nullptr);
  ASSERT_EQ(tip->_boosts.size(), 4u);
  auto& locale = Corvane::LocalizationManager::Instance();

  const Corvane::PropTipIconImageGroupView& superCook = *tip->_boosts[0];
  EXPECT_EQ(Text(superCook.TtileTextTextMesh), locale.GetLocalizedString("BOOST_supercook_name"));
  EXPECT_TRUE(Shown(superCook.QuantityTextTransform));
  EXPECT_EQ(Text(superCook.QuantityTextTextMesh), locale.GetLocalizedString("BOOST_supercook_desc"));
  EXPECT_FALSE(Shown(superCook.LockTextGroupTransform));

  const Corvane::PropTipIconImageGroupView& doubleProfit = *tip->_boosts[1];
  EXPECT_EQ(Text(doubleProfit.TtileTextTextMesh), locale.GetLocalizedString("BOOST_doubleprofit_name"));
  EXPECT_FALSE(Shown(doubleProfit.QuantityTextTransform));
  EXPECT_TRUE(Shown(doubleProfit.LockTextGroupTransform));
  EXPECT_EQ(Text(doubleProfit.LockLevelTextTextMesh), CommonUtils::GetDisplayIDByLevelId(1021));
  // The fourth cell is the longer combo (id 9), not the fourth row of the table.
  EXPECT_EQ(Text(tip->_boosts[3]->TtileTextTextMesh), locale.GetLocalizedString("BOOST_longercombo_name"));
  // Titles keep the boost's name as their term; the texts set as they stand have none.
  EXPECT_EQ(superCook.TtileTextTextMesh->GetTerm(), "BOOST_supercook_name");
  EXPECT_EQ(superCook.QuantityTextTextMesh->GetTerm(), "");
  EXPECT_EQ(doubleProfit.LockLevelTextTextMesh->GetTerm(), "");
}

TEST_F(PropTipControllerTest, APressOnTheBubbleKeepsTheTipAndOneOutsideClosesAndDestroysIt) {
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  PropTipController* tip = PropTipController::Open();
  ASSERT_NE(tip, nullptr);
  Step();
  tip->Init(engine::Vector3{300, 1200, 0});
  const engine::Vector3 at = tip->_back->Position();
  EXPECT_FLOAT_EQ(at.x, 300);
  EXPECT_FLOAT_EQ(at.y, 1200);

  // The bubble hangs below and to the left of the point it is placed at.
  engine::Input::InjectTap({250, 1150});
  Step();
  EXPECT_TRUE(IsOpen());
  engine::Input::InjectTap({350, 1150});
  Step();
  EXPECT_FALSE(IsOpen());
  tip = PropTipController::Open();
  ASSERT_NE(tip, nullptr);
  Step();
  tip->Init(engine::Vector3{300, 1200, 0});
  engine::Input::InjectTap({900, 200});
  Step();
  EXPECT_FALSE(IsOpen());
  Step();
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<PropTipController>(kPath), nullptr) << "closed with destroy";
}

}  // namespace
