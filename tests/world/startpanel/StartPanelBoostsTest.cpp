// The start panel's four boosts: their looks by state, recommendations,
// selection across level selections, the store, the notices and the guide's
// free mark, and the countdown of a timed unlimited boost.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/BaseEvent.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/startpanel/StartPanelFixture.h"

namespace startpaneltest {
namespace {

// Opens the start panel on a level with prepared boosts, locks and unlimited buffs, taps its slots
// and reads back what they show and what the play button would take along. Prop and the list of
// selected boosts count slots from 1, while the panel's guide methods count from 0, so slot 3 is
// index 2 there. The slots hold, in order, supper cook, double profit, instant cook and add combo
// time. State is put in place before Open; a later change shows after a redraw, an event or a tick
// of the countdown.
TEST_F(StartPanelTest, SlotsShowCountsLocksAndTheRecommendedBoost) {
  lockedLevels.insert(1033);  // add combo time unlocks there
  HoldBoost(BoostTypeEnum::E_SupperCook, 2);
  WinSubLevels(1011, 2);  // 1013: a dish goal recommends instant cook
  ASSERT_NE(Open(1011), nullptr);
  EXPECT_EQ(TextOf(Prop(1, "Number/Text")), "2");
  EXPECT_TRUE(Shown(Prop(1, "Number/Image")));
  EXPECT_EQ(TextOf(Prop(2, "Number/Text")), "+");
  EXPECT_TRUE(Shown(Prop(2, "Boost")));
  EXPECT_FALSE(Shown(Prop(2, "BoostLock")));
  EXPECT_TRUE(Shown(Prop(4, "BoostLock")));
  EXPECT_FALSE(Shown(Prop(4, "Boost")));
  EXPECT_FALSE(Shown(Prop(4, "Number/Image")));
  const std::vector<bool> recommended{false, false, true, false};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Shown(Prop(n, "Recommend")), recommended[n - 1]) << n;
}

TEST_F(StartPanelTest, AnyUnlimitedBoostOrAFreeMarkHidesEveryRecommendation) {
  WinSubLevels(1011, 2);
  {
    SCOPED_TRACE("an unlimited boost");
    // Makes the boost of slot 2 unlimited, which has to silence the recommendation on slot 3 as
    // well.
    ui.events.winStreakBuffs = {BoostTypeEnum::E_DoubleProfit};
    ASSERT_NE(Open(1011), nullptr);
    EXPECT_TRUE(Shown(Prop(2, "checked")));
    EXPECT_TRUE(Shown(Prop(2, "UnlimitedStateImage")));
    EXPECT_FALSE(Shown(Prop(2, "Number/Image")));
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Shown(Prop(n, "Recommend"))) << n;
    // The first panel has to be gone, with a frame to finish it, before the second part opens its
    // own.
    engine::Destroy(window);
    Step();
  }
  {
    SCOPED_TRACE("the guide's free mark");
    ui.events.winStreakBuffs.clear();
    ASSERT_NE(Open(1011), nullptr);
    // Shows that the recommendation is there to begin with, so its absence below comes from the
    // free mark.
    EXPECT_TRUE(Shown(Prop(3, "Recommend")));
    // Index 0 is slot 1; the valid indexes run from 0 to 3.
    panel->ShowBoostFree(0);
    panel->ShowBoostFree(7);  // out of range: nothing
    // A full redraw must not bring the recommendation back while the mark is set.
    panel->Refresh();
    EXPECT_TRUE(Shown(Prop(1, "Free")));
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Shown(Prop(n, "Recommend"))) << n;
    // The free slot hides its own count.
    EXPECT_FALSE(Shown(Prop(1, "Number/Image")));
  }
}

// Every look a boost slot can take, drawn: no two of the panel's texts (a
// boost's name, its count, its marks, the countdown) cover each other.
TEST_F(StartPanelTest, NoDrawnTextOfThePanelCoversAnother) {
  // A fixed screen size keeps the measured rectangles the same wherever the test runs.
  engine::Screen::SetResolution(1080, 1920);
  // State that the panel reads on opening belongs in before; whatever needs the panel itself
  // belongs in after. Either may be null and is then skipped.
  struct Case {
    const char* what;
    std::function<void()> before;  // before the panel opens
    std::function<void()> after;   // once it shows
  } cases[] = {
      {"counts of one and two digits, a recommendation",
       [] {
         // Two digits here and one below, as the wider count is likelier to reach its neighbours.
         HoldBoost(BoostTypeEnum::E_SupperCook, 12);
         HoldBoost(BoostTypeEnum::E_DoubleProfit, 3);
         WinSubLevels(1011, 2);
       },
       nullptr},
      {"an unlimited boost", [this] { ui.events.winStreakBuffs = {BoostTypeEnum::E_DoubleProfit}; },
       nullptr},
      {"a free mark", nullptr,
       [this] {
         // Index 1, so the mark goes on slot 2.
         panel->ShowBoostFree(1);
         panel->Refresh();
       }},
      {"a ticked boost", [] { HoldBoost(BoostTypeEnum::E_InstantCook, 1); },
       [this] { Tap(Prop(3)); }},
      {"a locked boost", [this] { lockedLevels.insert(1033); }, nullptr},
      // Last: the timed boost outlives the case.
      {"a timed unlimited boost", [] { GiveUnlimited(BoostTypeEnum::E_SupperCook, 90'500); },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.before) c.before();
    ASSERT_NE(Open(1011), nullptr);
    if (c.after) c.after();
    Step();
    // The boosts' texts as the game shows them (layout keys localized).
    engine::GameObject* boosts = Node("UsePropsGroup/PropsGroup");
    ASSERT_NE(boosts, nullptr);
    // Must come before measuring: a raw key and its translation differ in length, and so in the
    // rectangle they cover.
    for (engine::Text* text : boosts->GetComponentsInChildren<engine::Text>(false))
      if (text->text().starts_with("&key."))
        text->SetText(LocalizationManager::Instance().GetLocalizedString(text->text()));
    const std::vector<engine::DrawnText> texts = engine::Renderer::FrameTexts(boosts);
    // Guards against an empty result, with which the loops below would pass without comparing
    // anything.
    EXPECT_GE(texts.size(), 4u) << "the boosts draw their texts";
    // Starting j after i compares each pair once and keeps a text from being compared with itself.
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const engine::Rect& a = texts[i].rect;
        const engine::Rect& b = texts[j].rect;
        // The overlap on one axis is the smaller end minus the larger start: spans 0 to 10 and 8
        // to 20 share 10 - 8 = 2. Spans that lie apart give a negative number.
        const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
        const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
        if (w <= 0 || h <= 0) continue;
        // Glyph boxes hold line spacing: a sliver between two lines is no cover.
        const float smaller = std::min(a.width * a.height, b.width * b.height);
        // The limit is 15% of the smaller box. For boxes of 100 x 20 and 40 x 20 that is 120, so
        // an overlap of 40 x 2 = 80 passes and one of 40 x 4 = 160 fails.
        EXPECT_LT(w * h, 0.15f * smaller) << "\"" << texts[i].text << "\" covers \"" << texts[j].text << "\"";
      }
    // Nor does a badge drawn after a text (a count's, a tick's) lie over it.
    engine::DrawList list;
    engine::Renderer::BuildDrawList(list, boosts);
    std::vector<std::pair<std::string, engine::Rect>> drawn;  // texts drawn so far
    // The commands come in drawing order, so at any picture the list of drawn texts holds just
    // those that lie beneath it.
    for (const engine::DrawCommand& cmd : list.Commands()) {
      if (cmd.kind == engine::DrawCommand::Kind::Text) {
        const engine::Rect r = engine::DrawnTextBounds(cmd);
        std::string joined;
        // A text can be split into several runs; they are joined so that a failure names the whole
        // text.
        for (const engine::TextRun& run : cmd.runs) joined += run.text;
        // Texts without an area, and text commands that carry a sprite name, are not kept as
        // something to be covered.
        if (r.width > 0 && r.height > 0 && !cmd.spriteName) drawn.emplace_back(joined, r);
        continue;
      }
      // Mostly transparent pictures are skipped, since a text stays readable beneath them. The
      // test for empty vertices also protects the read of the first vertex below.
      if (cmd.kind != engine::DrawCommand::Kind::Mesh || cmd.vertices.empty() || cmd.color.a < 0.5f) continue;
      // The bounding box starts at the first vertex and grows over the others; starting at 0 would
      // stretch it to the origin.
      float x0 = cmd.vertices[0].position.x, x1 = x0, y0 = cmd.vertices[0].position.y, y1 = y0;
      for (const engine::DrawVertex& v : cmd.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
      }
      for (const auto& [text, r] : drawn) {
        const float w = std::min(x1, r.xMax()) - std::max(x0, r.xMin());
        const float h = std::min(y1, r.yMax()) - std::max(y0, r.yMin());
        if (w > 0 && h > 0) {
          // Stricter than between texts: a picture may take less than 5% of the text's own box, so
          // less than 100 of a 100 x 20 text.
          EXPECT_LT(w * h, 0.05f * r.width * r.height) << "a picture is drawn over \"" << text << "\"";
        }
      }
    }
    // Each case leaves no panel, buff, lock or owned boost behind, or the next one would draw a
    // mixture of looks.
    engine::Destroy(window);
    Step();
    ui.events.winStreakBuffs.clear();
    lockedLevels.clear();
    Cook().BoostsData.Clear();
  }
}

TEST_F(StartPanelTest, TapsSelectAndUnselectAndTheSelectionOutlivesALevelChange) {
  HoldBoost(BoostTypeEnum::E_SupperCook, 1);
  HoldBoost(BoostTypeEnum::E_InstantCook, 1);
  ASSERT_NE(Open(1011), nullptr);
  Tap(Prop(3));
  Tap(Prop(1));
  // The list keeps the order of the taps and holds slot numbers, not boost types.
  EXPECT_EQ(panel->LevelBoosts.SelectedBoosts, (std::vector<int>{3, 1}));
  EXPECT_TRUE(Shown(Prop(3, "checked")));
  // The tick takes the place of the count, which comes back when the slot is unticked.
  EXPECT_FALSE(Shown(Prop(3, "Number/Text")));
  Tap(Prop(3));
  EXPECT_EQ(panel->LevelBoosts.SelectedBoosts, (std::vector<int>{1}));
  EXPECT_FALSE(Shown(Prop(3, "checked")));
  EXPECT_TRUE(Shown(Prop(3, "Number/Text")));

  // Another level: the ticked boost stays ticked and keeps its look.
  Select(1021);
  EXPECT_EQ(panel->LevelBoosts.SelectedBoosts, (std::vector<int>{1}));
  EXPECT_TRUE(Shown(Prop(1, "checked")));
  EXPECT_FALSE(Shown(Prop(1, "Number/Image")));
  // The play button turns slot numbers into boost types: slot 1 becomes supper cook.
  EXPECT_EQ(panel->LevelPlayButton.GetActivedBoosts(), (Boosts{BoostTypeEnum::E_SupperCook}));
}

TEST_F(StartPanelTest, ABoostNoneOwnedOpensTheStoreForItOrForNoneFromTheGuide) {
  ASSERT_NE(Open(1011), nullptr);
  Tap(Prop(2));
  // Index 1 is slot 2 again, so the tap and the guide ask for the same slot and can be compared.
  panel->GuideActions()[1]();
  ASSERT_EQ(ui.store.opened.size(), 2u);
  // Both ways must open the store with the same arguments, among them the current level 1011 as
  // text; the boost type checked after the loop is the one difference.
  for (const auto& opened : ui.store.opened) {
    EXPECT_EQ(opened.tab, ILevelUiStore::Tab::Boost);
    EXPECT_TRUE(opened.popup);
    EXPECT_EQ(opened.position, ILevelUiStore::Position::lobby);
    EXPECT_EQ(opened.levelId, -1);
    EXPECT_EQ(static_cast<int>(opened.extra.placement), 4);
    EXPECT_EQ(opened.extra.data1, "1011");
    EXPECT_EQ(opened.extra.data2, "0");
  }
  EXPECT_EQ(ui.store.opened[0].boostType, BoostTypeEnum::E_DoubleProfit);
  EXPECT_EQ(ui.store.opened[1].boostType, BoostTypeEnum::E_None);
  // Opening the store selects nothing, as there is no boost to take along yet.
  EXPECT_TRUE(panel->LevelBoosts.SelectedBoosts.empty());

  // Bought: the store's event redraws the slot with its count.
  HoldBoost(BoostTypeEnum::E_DoubleProfit, 3);
  // Sent after the boost is added, because the redraw it sets off reads the count at that moment.
  CommonEvent<>::DispatchEvent("REFRESH_BOOST_STORE");
  Step();
  EXPECT_EQ(TextOf(Prop(2, "Number/Text")), "3");
}

TEST_F(StartPanelTest, ALockedBoostNamesItsLevelAndAnUnlimitedOneIsNotNeeded) {
  lockedLevels.insert(1033);
  // A second source of unlimited boosts besides the win streak; the slot has to treat both alike.
  ui.events.mysteryBoxBuffs = {BoostTypeEnum::E_SupperCook};
  ASSERT_NE(Open(1011), nullptr);
  Tap(Prop(4));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Notice3"));
  Tap(Prop(1));
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_NE(notice, nullptr);
  // Compared with the localized text of the key, so the check holds in whichever language is
  // loaded.
  EXPECT_EQ(notice->view.DescText->text(),
            LocalizationManager::Instance().GetLocalizedString("&key.UI_winstreak_tip_boost_noneed"));
  EXPECT_FALSE(notice->view.CloseButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(notice->view.CancelButton->gameObject()->ActiveSelf());
  // Neither the locked slot nor the unlimited one may end up in the selection.
  EXPECT_TRUE(panel->LevelBoosts.SelectedBoosts.empty());
}

TEST_F(StartPanelTest, AFreeMarkedBoostIsSelectedWhenOwnedAndCannotBeUnselected) {
  HoldBoost(BoostTypeEnum::E_InstantCook, 1);
  ASSERT_NE(Open(1011), nullptr);
  panel->ShowBoostFree(2);
  // The first call selects the slot. The second call and the tap after it would untick an ordinary
  // boost, but the free mark keeps slot 3 selected.
  panel->GuideActions()[2]();
  panel->GuideActions()[2]();
  Tap(Prop(3));
  EXPECT_EQ(panel->LevelBoosts.SelectedBoosts, (std::vector<int>{3}));
  EXPECT_TRUE(Shown(Prop(3, "checked")));
}

TEST_F(StartPanelTest, ATimedUnlimitedBoostCountsDownAndIsRedrawnAtZero) {
  // Owned as well as unlimited, so that a count is there to come back once the time is up.
  HoldBoost(BoostTypeEnum::E_SupperCook, 2);
  GiveUnlimited(BoostTypeEnum::E_SupperCook, 90'500);
  ASSERT_NE(Open(1011), nullptr);
  EXPECT_TRUE(Shown(Prop(1, "UnlimitedState")));
  EXPECT_TRUE(Shown(Prop(1, "UnlimitedStateBgGroup")));
  EXPECT_TRUE(Shown(Prop(1, "UnlimitedState/TimeText")));
  EXPECT_FALSE(Shown(Prop(1, "Number/Image")));
  // Just over a second, so that the countdown ticks at least once before its text is read.
  Run(1.05f);
  // 90,500 ms are left and the part below a second is dropped: 90 s, shown as 1 minute 30.
  EXPECT_EQ(TextOf(Prop(1, "UnlimitedState/TimeText")), "00:01:30");
  // Not selectable while unlimited; the level gets it anyway.
  Tap(Prop(1));
  EXPECT_TRUE(panel->LevelBoosts.SelectedBoosts.empty());
  EXPECT_EQ(panel->LevelPlayButton.GetActivedBoosts(), (Boosts{BoostTypeEnum::E_SupperCook}));

  // 91,000 ms exceed the 90,500 granted, so the boost is over by half a second, and the next tick
  // has to notice it.
  clockMs += 91'000;
  Run(1.05f);
  EXPECT_FALSE(Shown(Prop(1, "UnlimitedState")));
  EXPECT_FALSE(Shown(Prop(1, "UnlimitedStateBgGroup")));
  EXPECT_TRUE(Shown(Prop(1, "Number/Image")));
  // The two owned boosts are untouched: the unlimited time did not draw on them.
  EXPECT_EQ(TextOf(Prop(1, "Number/Text")), "2");
  EXPECT_TRUE(panel->LevelPlayButton.GetActivedBoosts().empty());
}

TEST_F(StartPanelTest, TheCountdownGoesOnAfterThePanelWasHidden) {
  GiveUnlimited(BoostTypeEnum::E_DoubleProfit, 60'000);
  ASSERT_NE(Open(1011), nullptr);
  // Hiding the panel interrupts the countdown, so showing it again has to start the ticking anew.
  panel->SetActive(false);
  Run(0.5f);
  panel->SetActive(true);
  // Half of the 60 s pass on the clock. The remaining time is worked out from the clock and not
  // from counted ticks, so 30 s must show.
  clockMs += 30'000;
  Run(1.05f);
  EXPECT_EQ(TextOf(Prop(2, "UnlimitedState/TimeText")), "00:00:30");
}

TEST_F(StartPanelTest, GuideHelpersSetMarksAndCountsOnValidSlotsOnly) {
  ASSERT_NE(Open(1011), nullptr);
  ASSERT_EQ(panel->GuideButtons().size(), 4u);
  // Index 3 is the button on slot 4, which pins down the shift between the two ways of counting.
  EXPECT_EQ(panel->GuideButtons()[3].Get(), Node(Prop(4))->GetComponent<engine::Button>());
  // Marks all four slots at once, whatever the level itself recommends.
  panel->SetRecommendedVisible(true);
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Shown(Prop(n, "Recommend"))) << n;
  panel->SetBoostNumVisible(1, false);
  // -1 and 4 lie just outside the valid indexes 0 to 3 and must be ignored.
  panel->SetBoostNumVisible(-1, false);
  panel->SetBoostNumVisible(4, false);
  EXPECT_FALSE(Shown(Prop(2, "Number/Text")));
  EXPECT_FALSE(Shown(Prop(2, "Number/Image")));
  // Index 1 hid the number of slot 2; slot 1 keeps its own, which an index off by one would have
  // hidden.
  EXPECT_TRUE(Shown(Prop(1, "Number/Text")));
  EXPECT_EQ(panel->LevelStartModel(), panel->_model.get());
}

}  // namespace
}  // namespace startpaneltest
