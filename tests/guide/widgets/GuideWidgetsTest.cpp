// The guide widgets: the mask's hole, its touch test and easing, the shared
// material, the arrow's placement and the touch layers through pointer input.
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <memory>

#include "assets/AssetConfigController.h"
#include "assets/FilePathTools.h"
#include "assets/VersionInfo.h"
#include "assets/VersionManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "guide/widgets/GuideWidgetLoad.h"
#include "support/game/DownloadedBundles.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideMaskMaterial.h"
#include "config/LocalizedText.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/widgets/GuideTouchAnywhere.h"
#include "guide/world/GuideFixture.h"

namespace guide_widgets_test {
using namespace Corvane;

namespace {

// Works on the mask and arrow that the guide manager already holds instead of building its own.
// Both are plain pointers fetched anew for each test, so a test that destroys a widget must not
// use its pointer afterwards.
class GuideWidgetsTest : public guidetest::GuideFixture {
 protected:
  void SetUp() override {
    GuideFixture::SetUp();
    mask = Wgm().GuideMaskComponent.Get();
    arrow = Wgm().GuideArrowComponent.Get();
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(arrow, nullptr);
  }
  // A touch at a canvas point, as the mask's test sees it.
  bool Inside(engine::Vector2 canvas) {
    // The converted point is dropped here; tests that check it call IsTouchMask themselves.
    engine::Vector2 out;
    return mask->IsTouchMask(Screen(canvas), out);
  }
  GuideMask* mask = nullptr;
  GuideArrow* arrow = nullptr;
};

TEST_F(GuideWidgetsTest, TheLayoutsGiveEachWidgetItsParts) {
  EXPECT_TRUE(mask->m_Image);
  EXPECT_TRUE(mask->m_Circle);
  EXPECT_TRUE(arrow->selfGO);
  EXPECT_TRUE(arrow->m_Circle);
  EXPECT_TRUE(Wgm().GuideNpcSayComponent->m_DialogText);
  EXPECT_TRUE(Wgm().GuideTouchAnywhere->Target);
  // All hidden until a step shows.
  EXPECT_FALSE(mask->gameObject()->ActiveSelf());
  EXPECT_FALSE(arrow->gameObject()->ActiveSelf());
}

TEST_F(GuideWidgetsTest, AMaskWithoutRadiusReportsEveryTouchOutsideAtTheOrigin) {
  mask->ChangeTarget(engine::Vector2{10, 10}, 0, 20, false, false);
  // Starts away from zero so that the result shows the call really wrote the origin. The touch is
  // exactly on the centre, so a plain distance test would count it as inside even with radius 0.
  engine::Vector2 out{5, 5};
  EXPECT_FALSE(mask->IsTouchMask(Screen({10, 10}), out));
  EXPECT_EQ(out, (engine::Vector2{0, 0}));
}

TEST_F(GuideWidgetsTest, TheTouchTestMeasuresFromTheCentreUpToTheRadiusIncluded) {
  mask->ChangeTarget(engine::Vector2{100, -200}, 50, 20, false, false);
  // The points on the rim, exactly 50 away, count as inside, and 51 does not. {140, -160} is 40
  // off on both axes, about 56.6 away, so a square test would wrongly accept it. {-100, 200} is
  // the centre with both signs flipped.
  struct Case {
    engine::Vector2 at;
    bool inside;
  } cases[] = {{{100, -200}, true}, {{150, -200}, true}, {{100, -150}, true},
               {{151, -200}, false}, {{140, -160}, false}, {{-100, 200}, false}};
  for (const Case& c : cases) EXPECT_EQ(Inside(c.at), c.inside) << c.at.x << "," << c.at.y;
  // The returned point is the touch itself in canvas units, not its offset from the centre, which
  // would be {20, 10}.
  engine::Vector2 out;
  mask->IsTouchMask(Screen({120, -190}), out);
  EXPECT_NEAR(out.x, 120, 0.01);
  EXPECT_NEAR(out.y, -190, 0.01);
}

TEST_F(GuideWidgetsTest, ARectangularHoleIsTestedAsACircleOfItsLargerSide) {
  engine::GameObject* element = AddButton("Wide", {0, 300});
  mask->ChangeTarget(element->rectTransform(), true, {200, 80});
  // The larger side serves as the radius in full, not halved: 200 from {200, 80}. The touch area
  // is therefore up to 400 across, and the point 200 to the left still counts.
  EXPECT_FLOAT_EQ(mask->targetRadius(), 200);
  EXPECT_TRUE(Inside({0, 300 + 199}));   // far beyond the drawn 80 high rectangle
  EXPECT_TRUE(Inside({-200, 300}));
  EXPECT_FALSE(Inside({0, 300 + 201}));
  // The round ring would not match a rectangular hole, so it is hidden.
  EXPECT_FALSE(mask->m_Circle->gameObject()->ActiveSelf());
}

TEST_F(GuideWidgetsTest, TheHoleOpensWideAndEasesOntoItsTarget) {
  engine::GameObject* element = AddButton("Target", {-200, 400}, {100, 60});
  mask->ChangeTarget(element->rectTransform(), 0, 0.5f, false, false, {0, 0}, {0, 0});
  GuideMaskMaterial& material = GuideMaskMaterial::Shared();
  // Half the larger side of the 100 by 60 element, plus a margin of 0, gives 50. The hole starts
  // at one and a half times that, 75, and the material has the same value before any frame runs.
  EXPECT_FLOAT_EQ(mask->targetRadius(), 50);
  EXPECT_FLOAT_EQ(mask->currentRadius(), 75);
  EXPECT_FLOAT_EQ(material.GetFloat("_Silder"), 75);
  EXPECT_FLOAT_EQ(material.GetFloat("_Gradient"), 20);
  EXPECT_FLOAT_EQ(material.GetFloat("_Rect"), 0);
  EXPECT_NEAR(material.GetVector("_Center").x, -200, 0.01);
  EXPECT_NEAR(material.GetVector("_Center").y, 400, 0.01);
  Step(3);
  // Strictly between start and target after three frames, which rules out both a jump to the end
  // and an easing that never started.
  const float early = mask->currentRadius();
  EXPECT_LT(early, 75);
  EXPECT_GT(early, 50);
  Step(120);
  EXPECT_NEAR(mask->currentRadius(), 50, 0.01);
  EXPECT_NEAR(material.GetFloat("_Silder"), 50, 0.01);
  // The ring is drawn at the final size at once: its radius is the hole's.
  engine::RectTransform* ring = mask->m_Circle->rectTransform();
  // Half the ring's width times its scale is the radius seen on screen, so the check holds
  // whichever of the two the mask adjusts.
  EXPECT_NEAR(ring->LocalScale().x * 0.5f * ring->Size().x, 50, 0.01);
}

TEST_F(GuideWidgetsTest, TheHoleSitsInTheMiddleOfTheElementWhateverItsPivot) {
  engine::GameObject* element = AddButton("Corner", {300, -500}, {200, 100}, {0, 0});
  mask->ChangeTarget(element->rectTransform(), 10, 0.5f, true, false, {0, 0}, {5, -5});
  // The centre is the element's middle, {300, -500}, moved by the offset {5, -5}. With the pivot
  // in a corner, a hole placed at the pivot would be off by half the element's size.
  EXPECT_NEAR(mask->worldCenter.x, 305, 0.01);
  EXPECT_NEAR(mask->worldCenter.y, -505, 0.01);
  // Half of the wider side, 100, plus the margin of 10.
  EXPECT_FLOAT_EQ(mask->targetRadius(), 110);
  EXPECT_TRUE(mask->IsTransparent());
}

TEST_F(GuideWidgetsTest, SettingTheSameTransparencyLeavesTheColourAlone) {
  // Brings the mask to a known state first, so that the second call with false is certainly a
  // repeat. The odd colour set in between survives only if a repeat changes nothing.
  mask->SetIsTransparent(false);
  mask->m_Image->color = {0.2f, 0.3f, 0.4f, 0.5f};
  mask->SetIsTransparent(false);
  EXPECT_FLOAT_EQ(mask->m_Image->color.g, 0.3f);
  mask->SetIsTransparent(true);
  EXPECT_FLOAT_EQ(mask->m_Image->color.a, 0);
  mask->SetIsTransparent(false);
  // Turning opaque again takes the alpha from originColor, not from the 0.5 set by hand above.
  EXPECT_FLOAT_EQ(mask->m_Image->color.a, mask->originColor.a);
}

TEST_F(GuideWidgetsTest, ADestroyedMaskClearsTheSharedMaterial) {
  mask->ChangeTarget(engine::Vector2{30, 40}, 60, 20, false, false);
  // The opening radius again, 60 times 1.5, as no frame has run yet.
  EXPECT_FLOAT_EQ(GuideMaskMaterial::Shared().GetFloat("_Silder"), 90);
  engine::Destroy(mask->gameObject());
  // The destruction gets a frame to take effect before the material is read. The material is
  // shared and outlives the mask, so values left in it would carry over to whatever uses it next.
  Step();
  EXPECT_FLOAT_EQ(GuideMaskMaterial::Shared().GetFloat("_Silder"), 0);
  EXPECT_EQ(GuideMaskMaterial::Shared().GetVector("_Center"), (GuideMaskVector{0, 0, 0, 0}));
}

TEST_F(GuideWidgetsTest, TheArrowRestsBelowThePointOnTheSideItPointsFrom) {
  for (bool mirrored : {false, true}) {
    arrow->PointTo({100, 200}, 100, mirrored);
    engine::Transform* hand = arrow->selfGO->transform();
    // For a size of 100 the hand rests 40 to the side and 40 below the point: x is 100 + 40, or
    // 100 - 40 when mirrored, and y is 200 - 40.
    EXPECT_NEAR(hand->LocalPosition().x, mirrored ? 60 : 140, 0.01);
    EXPECT_NEAR(hand->LocalPosition().y, 160, 0.01);
    EXPECT_FLOAT_EQ(hand->LocalScale().x, mirrored ? -1 : 1);
    EXPECT_TRUE(arrow->gameObject()->ActiveSelf());
  }
  // It bobs while shown and stops where it is when hidden.
  Step(10);
  const engine::Vector3 moved = arrow->selfGO->transform()->LocalPosition();
  // The loop ended on the mirrored arrow, so the bob is measured from its resting place, {60,
  // 160}. Reordering the loop would change these bounds.
  EXPECT_GT(moved.x, 60.0f - 0.5f);
  EXPECT_LT(moved.y, 160);
  arrow->Hide();
  Step(10);
  EXPECT_EQ(arrow->selfGO->transform()->LocalPosition(), moved);
}

// The sample has no art for the hand: it is drawn as its outline, so the
// label of the button it points at stays readable wherever the hand bobs.
TEST_F(GuideWidgetsTest, AHandWithoutArtLeavesTheLabelItPointsAtReadable) {
  engine::GameObject* button = AddButton("Bonus", {0, 0}, {130, 130});
  engine::GameObject* label = engine::GameObject::Create("Label", button, true);
  // Puts the label in the button's lower part, where the hand comes to rest and bobs.
  label->rectTransform()->anchoredPosition = {0, -44};
  label->rectTransform()->sizeDelta = {130, 40};
  auto* text = label->AddComponent<engine::Text>();
  text->SetText("Bonus");
  text->fontSize = 26;
  text->alignment = engine::TextAnchor::MiddleCenter;
  auto reads = [] {
    for (const engine::DrawnText& t : engine::Renderer::FrameTexts())
      if (t.text == "Bonus") return true;
    return false;
  };
  // The label must read before the arrow appears, or a later failure would say nothing about the
  // hand.
  ASSERT_TRUE(reads());

  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "pointing from the left" : "pointing from the right");
    // 65 is half the button's side of 130.
    arrow->WorldPointTo(button->transform()->Position(), 65, mirrored);
    for (int frame = 0; frame < 40; frame += 4) {  // a whole bob and back
      Step(4);
      EXPECT_TRUE(reads()) << "frame " << frame;
    }
    // The hand still shows: its edges draw in its colour.
    int edges = 0;
    // Counts only children that can be seen: active, with an image that is not fully transparent.
    // A hidden or clear fill is left out, so exactly the four sides of the outline remain.
    for (const auto& child : arrow->selfGO->Children())
      if (child->ActiveSelf())
        if (auto* image = child->GetComponent<engine::Image>(); image && image->color.a > 0) ++edges;
    EXPECT_EQ(edges, 4);
  }
}

TEST_F(GuideWidgetsTest, AMaskTakesATapAndTellsWhetherItFellInTheHole) {
  AddButton("Below", {0, 0});
  std::vector<GGTouchMaskEnum> seen;
  mask->SetOnTouchMaskEvent([&](GGTouchMaskEnum r, engine::Vector2, engine::Vector2) { seen.push_back(r); });
  mask->ChangeTarget(engine::Vector2{0, 0}, 60, 20, false, false);
  Tap({0, 0});
  Tap({300, 300});
  // Stops the test here if a tap was lost, since the lines below index into the list.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], GGTouchMaskEnum::Within);
  EXPECT_EQ(seen[1], GGTouchMaskEnum::Outside);
  EXPECT_EQ(clicks, "");  // nothing below the layer hears the tap
  mask->Hide();
  Tap({0, 0});
  // Once hidden, the mask neither reports the tap nor holds it back: the count stays at two and
  // the button gets its first click.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(clicks, "Below;");
}

TEST_F(GuideWidgetsTest, TheTouchAnywhereLayerCountsEveryTapAsInside) {
  GuideTouchAnywhere* layer = Wgm().GuideTouchAnywhere.Get();
  std::vector<GGTouchMaskEnum> seen;
  layer->SetOnTouchMaskEvent([&](GGTouchMaskEnum r, engine::Vector2 canvas, engine::Vector2) {
    seen.push_back(r);
    // This layer has no hole to measure from, so it reports the canvas origin wherever the tap
    // lands.
    EXPECT_EQ(canvas, (engine::Vector2{0, 0}));
  });
  layer->SetActive(true);
  Tap({-400, 800});
  Tap({10, 10});
  EXPECT_EQ(seen, (std::vector<GGTouchMaskEnum>{GGTouchMaskEnum::Within, GGTouchMaskEnum::Within}));
}

// A guide widget's layout comes through the resources manager, so a
// downloaded bundle's copy replaces the one the game shipped with.
TEST(GuideWidgetLoadTest, ADownloadedBundleServesTheWidgetsLayout) {
  using namespace CorvaneKit::Asset;
  // This test runs without the fixture, so it clears the world and the downloaded files itself, at
  // the start against leftovers and at the end so that later tests do not pick up its bundle.
  engine::World::Reset();
  std::filesystem::remove_all(FilePathTools::persistentRootPath_Platform());
  AssetConfigController::Instance()->UseAssetBundle = true;
  auto version = std::make_shared<VersionInfo>();
  auto group = std::make_shared<VersionItemInfo>();
  version->Add("Main", group);
  VersionManager::Instance()->localVersionFile = version;
  // The bundle's layout carries a name of its own, so the name of the created object tells which
  // copy was loaded. The helper gets the group already added to the local version.
  testsupport::WriteDownloadedBundle(*group, "prefabs.ab", {{"Prefabs/GuideArrow.json", R"({"name":"Downloaded"})"}});
  engine::GameObject* parent = engine::GameObject::Create("Guides");
  GuideArrow* arrow = LoadGuideWidget<GuideArrow>(GuideArrow::kLayoutPath, parent);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->gameObject()->Name(), "Downloaded(Clone)");
  engine::World::Reset();
  std::filesystem::remove_all(FilePathTools::persistentRootPath_Platform());
}

}  // namespace

}  // namespace guide_widgets_test
