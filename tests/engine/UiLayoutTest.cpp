// Layout groups placing children, content-size fitting, scrolling, text
// entry and the particle stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShrinkToFitLayoutGroup.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace {

using namespace engine;
using namespace uitest;

// Base fixture for every test below, UiScroll's included. GoogleTest calls just the most derived
// SetUp, so each override has to call its parent's first, or the canvas used here would still be
// null.
class UiLayout : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  // A 300x200 panel whose top-left corner is at screen (50, 250).
  GameObject* Panel() { return MakeRect("Panel", canvas->gameObject(), Centered({0, 0}, {300, 200})); }
  // All the children start centred on the same spot, so a child found elsewhere was put there by
  // the layout. Names restart at C0 on each call, so calling it twice for one parent gives
  // siblings with the same name.
  static std::vector<GameObject*> Children(GameObject* parent, int n, Vector2 size) {
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(MakeRect("C" + std::to_string(i), parent, Centered({0, 0}, size)));
    return out;
  }
  // A child's top-left corner on the screen.
  static Vector2 TopLeft(GameObject* go) {
    // Corner 1 is the top left and corner 2 the top right, with 0 at the bottom left. Reading
    // world corners as screen points holds because the expected values treat one unit of this
    // canvas as one pixel.
    auto c = go->rectTransform()->GetWorldCorners();
    return {c[1].x, c[1].y};
  }
  Canvas* canvas = nullptr;
};

TEST_F(UiLayout, RowsColumnsAndGridsPlaceTheirChildren) {
  struct Case {
    const char* name;
    int kind;  // 0 row, 1 column, 2 grid
    std::vector<Vector2> topLefts;
  };
  // Worked from the panel's corner (50, 250): padding of 5 puts the first child at (55, 245). A
  // row moves on by 50 + 10 to 115 and 175; a column goes down by 20 + 10 to 215 and 185. The grid
  // has two columns, so its third child wraps to x 55 on the second line, y 215.
  const Case cases[] = {
      {"row", 0, {{55, 245}, {115, 245}, {175, 245}}},
      {"column", 1, {{55, 245}, {55, 215}, {55, 185}}},
      {"grid", 2, {{55, 245}, {115, 245}, {55, 215}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* panel = Panel();
    LayoutGroup* group = nullptr;
    if (c.kind == 2) {
      auto* g = panel->AddComponent<GridLayoutGroup>();
      g->cellSize = {50, 20};
      g->spacing = {10, 10};
      g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
      g->constraintCount = 2;
      group = g;
    } else {
      // The cast gives both branches a common type: pointers to two sibling classes do not convert
      // to each other, but the second converts to the base once the first is one.
      LinearLayoutGroup* g = c.kind == 0 ? static_cast<LinearLayoutGroup*>(panel->AddComponent<HorizontalLayoutGroup>())
                                         : panel->AddComponent<VerticalLayoutGroup>();
      g->spacing = 10;
      group = g;
    }
    // Padding belongs to the base class, so it is set once here for all three kinds; it must come
    // before the step that lays the children out.
    group->padding = {5, 5, 5, 5};
    auto kids = Children(panel, 3, {50, 20});
    Step();
    for (std::size_t i = 0; i < kids.size(); ++i) {
      Vector2 tl = TopLeft(kids[i]);
      EXPECT_NEAR(tl.x, c.topLefts[i].x, 1e-3) << "child " << i;
      EXPECT_NEAR(tl.y, c.topLefts[i].y, 1e-3) << "child " << i;
    }
    // Removed at once, not at the end of a frame, so the next case starts with the canvas empty
    // again.
    DestroyImmediate(panel);
  }
}

TEST_F(UiLayout, AlignmentExpansionAndSkippedChildren) {
  GameObject* panel = Panel();
  auto* row = panel->AddComponent<HorizontalLayoutGroup>();
  row->childAlignment = TextAnchor::MiddleCenter;
  auto kids = Children(panel, 3, {50, 20});
  kids[1]->SetActive(false);                                 // inactive: not laid out
  kids[2]->AddComponent<LayoutElement>()->ignoreLayout = true;  // opted out
  // Taken before the rebuild, as the check below is that the child which opted out has not moved
  // at all.
  Vector2 before = TopLeft(kids[2]);
  // Rebuilds directly instead of waiting for a frame, so the positions can be read on the next
  // line.
  LayoutRebuilder::Rebuild(panel->rectTransform());
  // One child of 50 centred in 300x200.
  EXPECT_NEAR(TopLeft(kids[0]).x, 50 + 125, 1e-3);
  // The child is 20 high in 200, which leaves (200 - 20) / 2 = 90 above it, measured down from the
  // panel's top at 250.
  EXPECT_NEAR(TopLeft(kids[0]).y, 250 - 90, 1e-3);
  EXPECT_EQ(TopLeft(kids[2]), before);
  // Controlling and expanding the width shares the row.
  kids[1]->SetActive(true);
  row->childControlWidth = true;
  row->childForceExpandWidth = true;
  LayoutRebuilder::Rebuild(panel->rectTransform());
  // Two children now count, the third still being ignored: 300 / 2 = 150 each, so the second
  // starts at 50 + 150 = 200.
  EXPECT_NEAR(kids[0]->rectTransform()->Size().x, 150, 1e-3);
  EXPECT_NEAR(TopLeft(kids[1]).x, 200, 1e-3);
}

TEST_F(UiLayout, AFitterSizesToItsGroupAndCanBeSwitchedOff) {
  // Starts at 10x10, a size that no expectation below shares, so the sizes seen must come from the
  // fitter.
  GameObject* list = MakeRect("List", canvas->gameObject(), {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10}});
  auto* column = list->AddComponent<VerticalLayoutGroup>();
  column->spacing = 4;
  column->padding = {2, 2, 3, 3};
  auto* fitter = list->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
  fitter->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
  Children(list, 3, {80, 30});
  Step();
  // Width is the widest child plus side padding, 80 + 2 + 2 = 84. Height is three children, two
  // gaps and the padding above and below, 90 + 8 + 6 = 104.
  EXPECT_EQ(list->rectTransform()->Size(), (Vector2{84, 3 * 30 + 2 * 4 + 6}));
  fitter->SetEnabled(false);
  Children(list, 1, {80, 30});
  Step();
  EXPECT_EQ(list->rectTransform()->Size(), (Vector2{84, 104})) << "a switched-off fitter leaves the size";
  fitter->SetEnabled(true);
  Step();
  // The fourth child, added while the fitter was off, counts once it is back on: 120 + 12 + 6 =
  // 138.
  EXPECT_EQ(list->rectTransform()->Size().y, 4 * 30 + 3 * 4 + 6);
}

// A band of fixed size keeps its children's sizes and scales each down into
// its cell: a few share one row, many of mixed sizes take more rows when that
// shows the smallest larger; none reaches past the band or over another.
TEST_F(UiLayout, AShrinkToFitBandScalesItsChildrenIntoRows) {
  struct Case {
    const char* name;
    std::vector<Vector2> sizes;
    int rows;
  };
  const Vector2 streak{736, 448}, express{300, 150}, rush{260, 200};
  // Why seven take two rows, worked with equal cells and gaps of 10: in one row a cell is about
  // 114 wide, so a 736 wide child shrinks to about 0.16. In two rows of four a cell is 207.5 by
  // 90, and the height limits it to 90 / 448, about 0.20. Three rows leave cells under 57 high,
  // about 0.13, which is worse again.
  const Case cases[] = {
      {"one small", {express}, 1},
      {"two small", {express, rush}, 1},
      {"seven of mixed sizes", {streak, streak, express, express, rush, rush, rush}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* band = MakeRect("Band", canvas->gameObject(), Centered({0, 0}, {860, 190}));
    band->AddComponent<ShrinkToFitLayoutGroup>()->spacing = 10;
    std::vector<GameObject*> kids;
    for (std::size_t i = 0; i < c.sizes.size(); ++i)
      kids.push_back(MakeRect("C" + std::to_string(i), band, Centered({0, 0}, c.sizes[i])));
    Step();
    EXPECT_EQ(ShrinkToFitLayoutGroup::ChooseGrid({860, 190}, c.sizes, 10).rows, c.rows);
    const auto outer = band->rectTransform()->GetWorldCorners();
    std::vector<float> tops;
    for (std::size_t i = 0; i < kids.size(); ++i) {
      RectTransform* rect = kids[i]->rectTransform();
      // Size is the rectangle before scaling, so the shrinking has to show in the local scale,
      // while the world corners below include both.
      EXPECT_EQ(rect->Size(), c.sizes[i]) << "the child keeps its size";
      EXPECT_LE(rect->LocalScale().x, 1.0f);
      const auto k = rect->GetWorldCorners();
      EXPECT_GE(k[0].x, outer[0].x - 0.5f) << i;
      EXPECT_LE(k[2].x, outer[2].x + 0.5f) << i;
      EXPECT_GE(std::min(k[0].y, k[2].y), std::min(outer[0].y, outer[2].y) - 0.5f) << i;
      EXPECT_LE(std::max(k[0].y, k[2].y), std::max(outer[0].y, outer[2].y) + 0.5f) << i;
      for (std::size_t j = 0; j < i; ++j) {
        const auto o = kids[j]->rectTransform()->GetWorldCorners();
        // Two boxes are apart when one lies wholly to the right, left, above or below the other; a
        // single one of these is enough. The half unit of slack lets neighbours touch despite
        // rounding.
        const bool apart = k[0].x >= o[2].x - 0.5f || k[2].x <= o[0].x + 0.5f ||
                           std::min(k[0].y, k[2].y) >= std::max(o[0].y, o[2].y) - 0.5f ||
                           std::max(k[0].y, k[2].y) <= std::min(o[0].y, o[2].y) + 0.5f;
        EXPECT_TRUE(apart) << i << " over " << j;
      }
    }
    DestroyImmediate(band);
  }
}

// The viewport covers (150, 100) to (250, 200) on the screen, so drags have to start inside that.
// Content of 400 in a view of 100 can travel 300, and its anchored y runs from 0 at the top to 300
// at the bottom.
class UiScroll : public UiLayout {
 protected:
  void SetUp() override {
    UiLayout::SetUp();
    // A 100x100 viewport at the screen's centre with 100x400 content from its top.
    Image* view = MakeImage("View", canvas->gameObject(), Centered({0, 0}, {100, 100}), Color{1, 1, 1});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    GameObject* content = MakeRect("Content", view->gameObject(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 400}});
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    scroll->onValueChanged.Add([this](Vector2 n) { changes.push_back(n.y); });
    Step();
  }
  // Each injected event gets a frame of its own, so the movement is spread over the steps. The
  // last move lands exactly on the end point, so the release adds no distance. The cast matters: i
  // / steps in whole numbers would be 0 until the last step.
  void Drag(Vector2 from, Vector2 to, int steps) {
    Input::InjectPointerDown(0, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      Input::InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / steps));
      Step();
    }
    Input::InjectPointerUp(0, to);
    Step();
  }
  ScrollRect* scroll = nullptr;
  std::vector<float> changes;
};

TEST_F(UiScroll, NormalisedPositionRunsFromTheBottomToTheTop) {
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);  // at the top
  scroll->SetVerticalNormalizedPosition(0);
  // With 300 to travel, y is 300 * (1 - position): 0 gives 300 and 0.5 gives 150.
  EXPECT_NEAR(scroll->content->anchoredPosition.y, 300, 1e-3);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(scroll->content->anchoredPosition.y, 150, 1e-3);
  // One call for each of the two sets; a call raised during SetUp's own frame would make this
  // three.
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiScroll, DraggingScrollsAndInertiaCarriesOn) {
  Drag({200, 120}, {200, 180}, 6);  // push the content up by 60
  float released = scroll->content->anchoredPosition.y;
  EXPECT_GE(released, 60);  // the release frame already slides a little
  EXPECT_LT(released, 70);
  EXPECT_GT(scroll->Velocity().y, 0);
  Step(30);
  EXPECT_GT(scroll->content->anchoredPosition.y, released);
  Step(600);
  // Compared exactly with zero: the velocity has to be cut off at some point, not just shrink for
  // ever.
  EXPECT_EQ(scroll->Velocity().y, 0) << "it comes to rest";
  // Without inertia it stops where it was let go.
  scroll->inertia = false;
  float at = scroll->content->anchoredPosition.y;
  Drag({200, 150}, {200, 170}, 4);
  Step(30);
  // Needs the first slide to have ended at least 20 short of the bottom edge, since elastic
  // content dragged past an edge moves less than the pointer.
  EXPECT_NEAR(scroll->content->anchoredPosition.y, at + 20, 1e-3);
}

TEST_F(UiScroll, ElasticContentSpringsBackAndClampedContentStays) {
  // Content at the top is pulled 60 down, so without resistance y would be -60; the two checks
  // place it between that and 0.
  Drag({200, 180}, {200, 120}, 6);  // pull down past the top
  float pulled = scroll->content->anchoredPosition.y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -60) << "pulling past the edge gives less than the pointer moved";
  Step(120);
  EXPECT_NEAR(scroll->content->anchoredPosition.y, 0, 0.5);
  scroll->movementType = ScrollRect::Movement::Clamped;
  // The same drag as before, so the movement type alone accounts for the different outcome.
  Drag({200, 180}, {200, 120}, 6);
  EXPECT_NEAR(scroll->content->anchoredPosition.y, 0, 1e-3);
}

TEST_F(UiLayout, AnInputFieldTakesFilteredTypingWhileFocused) {
  Image* box = MakeImage("Box", canvas->gameObject(), Centered({0, 0}, {200, 40}), Color{1, 1, 1});
  auto* field = box->gameObject()->AddComponent<InputField>();
  Text* shown = MakeRect("Text", box->gameObject(), Stretch())->AddComponent<Text>();
  field->textComponent = shown;
  field->characterLimit = 4;
  std::vector<std::string> ended;
  field->onEndEdit.Add([&ended](const std::string& s) { ended.push_back(s); });
  Step();
  // Typed before the field has focus. It must be dropped and not kept for later, or it would turn
  // up in the text checked after the tap.
  Input::InjectText("ignored");
  Step();
  EXPECT_EQ(field->text(), "");
  Tap({200, 150});
  EXPECT_TRUE(field->IsFocused());
  // A hex escape takes in every hex digit that follows it, so this literal works because the next
  // letter is l; a letter from a to f there would become part of the escape.
  Input::InjectText("h\xc3\xa9llo");  // "héllo": five characters, six bytes
  Step();
  // The limit of 4 counts characters, not bytes: what remains is five bytes long.
  EXPECT_EQ(field->text(), "h\xc3\xa9ll");
  EXPECT_EQ(shown->text(), field->text());
  Input::InjectKey(KeyCode::Backspace, true);
  Step();
  EXPECT_EQ(field->text(), "h\xc3\xa9l");
  // Let go before Return goes down, so the next frame has one key held; the ended text shows that
  // no second character was removed.
  Input::InjectKey(KeyCode::Backspace, false);
  Input::InjectKey(KeyCode::Return, true);
  Step();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"h\xc3\xa9l"});
  field->contentType = InputField::ContentType::IntegerNumber;
  field->SetText("-1a2-3");
  // The filter applies to text set from code too: the leading minus stays, the letter and the
  // later minus go. The four characters left just fit the limit.
  EXPECT_EQ(field->text(), "-123");
}

TEST_F(UiLayout, AParticleEffectStopsAfterItsDurationUnlessItLoops) {
  GameObject* fx = GameObject::Create("Fx");
  GameObject* child = GameObject::Create("Sparks", fx);
  auto* p = fx->AddComponent<ParticleSystem>();
  auto* c = child->AddComponent<ParticleSystem>();
  p->duration = 0.5f;
  c->duration = 0.5f;
  c->loop = true;
  EXPECT_TRUE(p->IsPlaying());  // plays on awake
  // 20 frames of 0.02 make 0.4 seconds, short of the 0.5 duration; the ten after them bring it to
  // 0.6, past the end.
  Step(20, 0.02);
  EXPECT_TRUE(p->IsPlaying());
  Step(10, 0.02);
  EXPECT_FALSE(p->IsPlaying());
  // Running out of time ends the parent alone, whereas the explicit Stop below reaches the looping
  // child as well.
  EXPECT_TRUE(c->IsPlaying());
  p->Play();
  EXPECT_TRUE(p->IsPlaying());
  p->Stop();
  EXPECT_FALSE(c->IsPlaying()) << "stopping stops the children too";
}

}  // namespace

namespace {

using namespace engine;
using namespace uitest;

TEST_F(UiLayout, LayoutsLinkControlsToTheirParts) {
  // The links name objects that appear further down the same tree, so they can be resolved once
  // those exist. Each path starts from the object holding the component: the bar writes Handle for
  // what the root finds as Bar/Handle.
  auto layout = nlohmann::json::parse(R"({
    "name": "Scroll", "rect": {"sizeDelta": [100, 100]},
    "components": [ {"type": "Image"},
                    {"type": "ScrollRect", "content": "Content", "horizontal": false, "verticalScrollbar": "Bar"} ],
    "children": [
      { "name": "Content", "rect": {"anchorMin": [0,1], "anchorMax": [1,1], "pivot": [0.5,1], "sizeDelta": [0,400]} },
      { "name": "Bar", "rect": {"sizeDelta": [10, 100]},
        "components": [ {"type": "Scrollbar", "direction": 2, "handleRect": "Handle"} ],
        "children": [ { "name": "Handle", "rect": {} } ] },
      { "name": "Ok", "rect": {"sizeDelta": [10, 10]},
        "components": [ {"type": "Image"}, {"type": "Button", "targetGraphic": "Nowhere"} ] } ]
  })");
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(handler);
  GameObject* root = Layout::Build(layout, canvas->gameObject());
  // Put back before the assertion, which leaves the test on failure and would otherwise keep this
  // handler installed for later tests.
  Debug::SetHandler(nullptr);
  ASSERT_NE(root, nullptr);
  auto* scroll = root->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->content.Get(), root->Find("Content")->rectTransform());
  auto* bar = root->Find("Bar")->GetComponent<Scrollbar>();
  EXPECT_EQ(scroll->verticalScrollbar.Get(), bar);
  EXPECT_EQ(bar->handleRect.Get(), root->Find("Bar/Handle")->rectTransform());
  // A link that finds nothing is a warning; the button falls back to its own graphic.
  EXPECT_TRUE(handler->Contains("nothing at 'Nowhere'"));
  auto* ok = root->Find("Ok")->GetComponent<Button>();
  EXPECT_EQ(ok->targetGraphic.Get(), root->Find("Ok")->GetComponent<Image>());
  // The bar follows the scroll position.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
  // Equal to the value above by coincidence: the size is the visible share of the content, 100 /
  // 400, while the value is the scroll position.
  EXPECT_FLOAT_EQ(bar->Size(), 0.25f);
  // Moving the bar moves the content.
  bar->SetValue(1);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
  EXPECT_NEAR(root->Find("Content")->rectTransform()->anchoredPosition.y, 0, 1e-3);
}

}  // namespace
