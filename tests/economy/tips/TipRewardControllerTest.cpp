// The reward tips: the reward tip and the white tip fill one row per reward
// (the template first, copies beside it), sit at the pressed node, close at
// once on an empty list and on a press outside their bubble; the embedded
// white tip fills its rows and lets presses through.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/tips/TipRewardController.h"
#include "economy/tips/TipRewardWhiteController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Graphic.h"
#include "support/game/CommonUtilsGameTest.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/views/TipRewardWhiteView.h"

namespace commonutilstest {
namespace {

using namespace Corvane;
using T = Config::RewardType;

// Each test starts with three known rewards and reads a tip back through the labels of its rows.
// Ids such as 404 and 999 have no row in that table, so they stand for unknown rewards.
class TipRewardControllerTest : public CommonUtilsGameTest {
 protected:
  void SetUp() override {
    CommonUtilsGameTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());  // the tips' layouts
    SetRewards({{1, int(T::Gem), "gem"}, {3, int(T::Energy), "energy"}, {4, int(T::InfinityEnergy), "unlimited"}});
  }
  // The amount text of a reward id, as the reward table words it.
  static std::string Amount(int id, int count) {
    // Amounts of id 4 are compared with the table's own wording, so the tests check which id and
    // count reach a row, not how the text is formatted.
    return Config::RewardsConfig::ParseRewardNumText(GameConfigManager::Instance()->GetRewardConfig(id).get(), count);
  }
  // Position of the first row with this id. Null entries are skipped, and a missing table or an
  // unknown id gives -1.
  static int IndexOf(int id) {
    const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
    for (size_t i = 0; rows && i < rows->size(); ++i)
      if ((*rows)[i] && (*rows)[i]->Id() == id) return static_cast<int>(i);
    return -1;
  }
  // The amount texts of the rows under the template's parent, in order.
  static std::vector<std::string> Rows(engine::Transform* templ, const char* text) {
    // Copies are siblings of the template, so walking the parent's children reads both. A missing
    // label gives "<no text>", which keeps it apart from a label that is there but empty. A null
    // template gives an empty list, so the comparison fails instead of crashing.
    std::vector<std::string> rows;
    if (!templ || !templ->Parent()) return rows;
    engine::Transform* parent = templ->Parent();
    for (int i = 0; i < parent->ChildCount(); ++i) {
      engine::Transform* row = parent->GetChild(i)->Find(text);
      auto* label = row ? row->gameObject()->GetComponent<engine::Text>() : nullptr;
      rows.push_back(label ? label->text() : "<no text>");
    }
    return rows;
  }
  // Makes a new node under the UI root on each call, placed by its world position, which is what
  // the tests compare with a tip's Position().
  static engine::Transform* Anchor(float x, float y) {
    auto* node = engine::GameObject::Create("Anchor", UIRoot::Instance()->mRoot.Get(), true)->transform();
    node->SetPosition({x, y, 0});
    return node;
  }
  // Calls the tip's handler directly with a screen point. No raycast takes part, so only the tip's
  // own test of inside or outside decides.
  static void PressAt(CloseWithTouchOutside* tip, engine::Vector2 screen) {
    engine::PointerEventData e;
    e.position = screen;
    tip->OnPointerDown(e);
  }
  static engine::Vector2 ScreenCentre(engine::RectTransform* rect) {
    // The rect is in local units and need not start at 0: x -100 with width 200 has its centre at
    // 0, x 0 with the same width has it at 100. That centre is then turned into a screen point.
    const engine::Rect r = rect->GetRect();
    return engine::LocalToScreenPoint(rect, engine::Vector2{r.x + r.width / 2, r.y + r.height / 2});
  }
};

TEST_F(TipRewardControllerTest, TheRewardTipOfIdsShowsOneRowPerRewardAtTheNode) {
  auto* tip = TipRewardController::Open();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->m_WindowType, UIWindowType::PopupTip);
  ASSERT_TRUE(tip->RewardTr && tip->TextBack);
  const auto screen = tip->gameObject()->rectTransform()->GetWorldCorners();
  // Corners 0 and 2 are opposite, so their mean is the middle of the window. The shift by 120 and
  // -40 keeps a prompt that merely stayed in the middle from passing.
  const float x = (screen[0].x + screen[2].x) / 2 + 120, y = (screen[0].y + screen[2].y) / 2 - 40;
  engine::Transform* node = Anchor(x, y);
  tip->ShowTip({{1, 10}, {4, 3600}, {999, 5}}, node);
  EXPECT_EQ(Rows(tip->RewardTr.Get(), "Text"), (std::vector<std::string>{"10", Amount(4, 3600), ""}))
      << "the template shows the first, copies the others; an unknown id has an empty text";
  engine::Transform* prompt = tip->transform()->Find("TipPrompt");
  EXPECT_FLOAT_EQ(prompt->Position().x, x);
  EXPECT_FLOAT_EQ(prompt->Position().y, y);

  // One more row by hand.
  tip->AddReward("UICommon/UICommon", "icon_energy", "x3");
  EXPECT_EQ(Rows(tip->RewardTr.Get(), "Text"), (std::vector<std::string>{"10", Amount(4, 3600), "", "x3"}));
}

TEST_F(TipRewardControllerTest, ATipAtANodeOnACornerOfTheScreenSitsExactlyOnTheNode) {
  // The reward tip's "TipPrompt" and the white tip's bubble group go to the
  // node as they are, also where the bubble then crosses the screen's side.
  for (bool white : {false, true}) {
    // Two opposite corners touch all four sides of the screen between them.
    for (int corner : {0, 2}) {
      CloseWithTouchOutside* tip = nullptr;
      engine::Transform* placed = nullptr;
      if (white) {
        auto* w = TipRewardWhiteController::Open();
        tip = w;
        placed = w ? w->Back.Get() : nullptr;
      } else {
        auto* r = TipRewardController::Open();
        tip = r;
        placed = r ? r->transform()->Find("TipPrompt") : nullptr;
      }
      ASSERT_TRUE(tip && placed);
      const engine::Vector3 at = tip->gameObject()->rectTransform()->GetWorldCorners()[corner];
      engine::Transform* node = Anchor(at.x, at.y);
      if (white) static_cast<TipRewardWhiteController*>(tip)->ShowTipMsg(std::map<int, int>{{1, 10}}, node);
      else static_cast<TipRewardController*>(tip)->ShowTip({{1, 10}}, node);
      EXPECT_NEAR(placed->Position().x, at.x, 1e-3) << "white " << white << ", corner " << corner;
      EXPECT_NEAR(placed->Position().y, at.y, 1e-3) << "white " << white << ", corner " << corner;
      tip->CloseWindow();
      Step(2);
    }
  }
}

TEST_F(TipRewardControllerTest, OpenTipRewardShowsTheKnownIdsScaledAndMismatchedListsOpenNothing) {
  engine::Transform* node = Anchor(0, 0);
  CommonUtils::OpenTipReward(std::vector<int32_t>{1, 5}, std::vector<int32_t>{10}, node);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(TipRewardController::kPath)) << "ids and amounts do not pair";

  // Id 404 drops out together with its amount 7, so 7200 still belongs to id 4. ShowTip differs
  // here: given an unknown id, it keeps a row with an empty text.
  CommonUtils::OpenTipReward(std::vector<int32_t>{1, 404, 4}, std::vector<int32_t>{10, 7, 7200}, node, 0.5f);
  auto* tip = UIManager::Instance()->GetUIWindow<TipRewardController>(TipRewardController::kPath);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(TipRewardController::kPath));
  EXPECT_FLOAT_EQ(tip->transform()->Find("TipPrompt")->LocalScale().x, 0.5f);
  EXPECT_EQ(Rows(tip->RewardTr.Get(), "Text"), (std::vector<std::string>{"10", Amount(4, 7200)}))
      << "an id without a row is left out";
}

TEST_F(TipRewardControllerTest, ARewardTextShowsItsEntriesAndAnEmptyListClosesTheTip) {
  ASSERT_GE(IndexOf(1), 0);
  ASSERT_GE(IndexOf(4), 0);
  auto* tip = TipRewardController::Open();
  ASSERT_NE(tip, nullptr);
  // "#" parts the entries and a comma parts an id from its amounts: this is id 1 with 10, and id 4
  // with 3600 and 7200.
  tip->ShowTipMsg("1,10#4,3600,7200", Anchor(0, 0));
  EXPECT_EQ(Rows(tip->RewardTr.Get(), "Text"), (std::vector<std::string>{"10", Amount(4, 3600)}))
      << "an entry with two amounts shows the smaller";

  struct Case {
    const char* what;
    std::string text;
  };
  for (const Case& c : {Case{"no entries", ""}, Case{"only unknown ids", "999,5"}, Case{"a broken text", "1,x"}}) {
    SCOPED_TRACE(c.what);
    // The first pass calls Open while the tip from above is still showing; the later passes come
    // after a close.
    auto* again = TipRewardController::Open();
    ASSERT_NE(again, nullptr);
    again->ShowTipMsg(c.text, Anchor(0, 0));
    Step(2);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(TipRewardController::kPath));
  }
}

TEST_F(TipRewardControllerTest, APressOnTheBubbleKeepsATipAndAPressBesideItClosesIt) {
  auto* tip = TipRewardController::Open();
  ASSERT_NE(tip, nullptr);
  tip->ShowTip({{1, 10}}, Anchor(0, 0));
  engine::RectTransform* bubble = tip->GetTouchCheckRect();
  ASSERT_NE(bubble, nullptr);
  const engine::Vector2 inside = ScreenCentre(bubble);
  PressAt(tip, inside);
  Step(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(TipRewardController::kPath));
  // The edge is half a height from the centre, and this press is four heights away. It stays
  // outside as long as one local unit covers fewer than eight screen pixels.
  PressAt(tip, {inside.x, inside.y + bubble->GetRect().height * 4});
  Step(2);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(TipRewardController::kPath));

  auto* white = TipRewardWhiteController::Open();
  ASSERT_NE(white, nullptr);
  white->ShowTipMsg(std::map<int, int>{{1, 10}}, Anchor(0, 0));
  ASSERT_NE(white->GetTouchCheckRect(), nullptr);
  PressAt(white, ScreenCentre(white->GetTouchCheckRect()));
  Step(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(TipRewardWhiteView::AssetPath4UIWindow));
  // Far off the screen, so it misses the bubble wherever the layout puts it.
  PressAt(white, {-100000, -100000});
  Step(2);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(TipRewardWhiteView::AssetPath4UIWindow));
}

TEST_F(TipRewardControllerTest, TheWhiteTipSitsOnTheNodeScalesAndShowsEachReward) {
  auto* tip = TipRewardWhiteController::Open();
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->Back && tip->RewardTr);
  engine::Transform* node = Anchor(400, 350);  // well inside the screen
  tip->ShowTipMsg({{1, 10}, {4, 3600}}, node, 0.8f);
  // The scale is set on the parent of Back and not on Back itself, whose own scale must stay 1
  // below; set on both, it would come to 0.64.
  EXPECT_FLOAT_EQ(tip->Back->Parent()->LocalScale().x, 0.8f);
  EXPECT_NEAR(tip->Back->Position().x, 400, 1e-3);
  EXPECT_NEAR(tip->Back->Position().y, 350, 1e-3);
  EXPECT_NE(tip->Back->Parent(), node) << "given back to its own parent";
  EXPECT_FLOAT_EQ(tip->Back->LocalScale().x, 1);
  EXPECT_EQ(Rows(tip->RewardTr.Get(), "__QuantityText"), (std::vector<std::string>{"10", Amount(4, 3600)}));

  // An empty list also closes a tip that is already showing rows.
  tip->ShowTipMsg(std::map<int, int>{}, node);
  Step(2);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(TipRewardWhiteView::AssetPath4UIWindow));
}

TEST_F(TipRewardControllerTest, TheEmbeddedWhiteTipFillsItsRowsAndLetsPressesThrough) {
  auto* host = engine::GameObject::Create("Host", UIRoot::Instance()->mRoot.Get(), true);
  auto* child = TipRewardWhiteChildController::Create(host->transform());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->transform()->Parent(), host->transform());
  ASSERT_TRUE(child->_view.Image);
  // A graphic that is no raycast target is passed over by pointer hits, so presses reach what lies
  // behind the embedded tip.
  EXPECT_FALSE(child->_view.Image->raycastTarget);
  auto* rect = dynamic_cast<engine::RectTransform*>(child->transform());
  ASSERT_NE(rect, nullptr);
  // The right anchor sits on the host's right side, and a size delta of 0 adds no width beyond the
  // span between the anchors.
  EXPECT_EQ(rect->anchorMax.x, 1);
  EXPECT_EQ(rect->sizeDelta.x, 0);
  child->ShowTipMsg({});
  // Unlike the window, the embedded tip stays usable after an empty list: its one row is the
  // unfilled template. The next call must still fill that template first and then add one copy.
  EXPECT_EQ(Rows(child->RewardTr.Get(), "__QuantityText"), std::vector<std::string>{""}) << "an empty list fills nothing";
  child->ShowTipMsg({{1, 10}, {4, 3600}});
  EXPECT_EQ(Rows(child->RewardTr.Get(), "__QuantityText"), (std::vector<std::string>{"10", Amount(4, 3600)}));
}

}  // namespace
}  // namespace commonutilstest
