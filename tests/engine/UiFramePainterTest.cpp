// Frames drawn at a window's own size, and frames skipped when nothing they
// show has changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTweens.h"

namespace {

using namespace engine;
using namespace uitest;

class UiFrames : public UiTest {
 protected:
  // A 200x100 screen: blue background, a red 40x40 box in the centre, a label
  // at the top left, and on the right a 40x40 mask holding an 80x80 green child.
  void SetUp() override {
    UiTest::SetUp();
    Screen::SetResolution(200, 100);
    canvas = MakeCanvas("Screen");
    GameObject* root = canvas->gameObject();
    back = MakeImage("Back", root, Stretch(), {0, 0, 1, 1});
    box = MakeImage("Box", root, Centered({0, 0}, {40, 40}), {1, 0, 0, 1});
    label = MakeRect("Label", root, {{0, 1}, {0, 1}, {0, 1}, {4, -4}, {60, 24}})->AddComponent<Text>();
    label->fontSize = 18;
    label->SetText("Hi <b>all</b>");
    group = box->gameObject()->AddComponent<CanvasGroup>();
    Image* window = MakeImage("Window", root, Centered({70, 0}, {40, 40}), {0.1f, 0.1f, 0.1f, 1});
    mask = window->gameObject()->AddComponent<Mask>();
    mask->showMaskGraphic = false;
    MakeImage("Inside", window->gameObject(), Centered({0, 0}, {80, 80}), {0, 1, 0, 1});
  }

  static Color32 PixelAt(const PixelImage& img, int x, int y) {
    const uint8_t* p = img.At(x, img.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
  }

  Canvas* canvas = nullptr;
  Image* back = nullptr;
  Image* box = nullptr;
  Text* label = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
};

const Color32 kRedPixel{255, 0, 0, 255}, kBluePixel{0, 0, 255, 255}, kGreenPixel{0, 255, 0, 255};

TEST_F(UiFrames, AWindowSizedFrameIsTheScreenFrameScaledToIt) {
  PixelImage half;
  ASSERT_TRUE(Renderer::DrawFrameAt(100, 50, half));
  ASSERT_EQ(half.width, 100);
  ASSERT_EQ(half.height, 50);
  // The box spans 80..120 of the screen, so 40..60 of the picture.
  EXPECT_EQ(PixelAt(half, 50, 25), kRedPixel);
  EXPECT_EQ(PixelAt(half, 42, 25), kRedPixel);
  EXPECT_EQ(PixelAt(half, 37, 25), kBluePixel);
  EXPECT_EQ(PixelAt(half, 63, 25), kBluePixel);
  // The mask clips at 150..190 of the screen: its child shows at 75..95 and
  // not beyond, though the child is twice the mask's size.
  EXPECT_EQ(PixelAt(half, 77, 25), kGreenPixel);
  EXPECT_EQ(PixelAt(half, 72, 25), kBluePixel);
  EXPECT_EQ(PixelAt(half, 97, 25), kBluePixel);
  // The label's glyphs land in its scaled rectangle (2..32 wide, top 12 rows).
  int lit = 0, litBelow = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 40; ++x) {
      Color32 c = PixelAt(half, x, y);
      bool glyph = c.r > 128 && c.g > 128;
      (y >= 38 ? lit : litBelow) += glyph;
    }
  EXPECT_GT(lit, 10);
  EXPECT_EQ(litBelow, 0);

  // At the screen's own size it is the screen's frame, byte for byte.
  PixelImage full, same;
  ASSERT_TRUE(Renderer::DrawFrame(full));
  ASSERT_TRUE(Renderer::DrawFrameAt(200, 100, same));
  EXPECT_EQ(same.rgba, full.rgba);
}

TEST_F(UiFrames, FramesWithoutAVisibleChangeAreNotDrawnAgain) {
  FramePainter painter;
  ASSERT_EQ(painter.Paint(100, 50), FramePainter::Outcome::Drawn);
  EXPECT_EQ(painter.Paint(100, 50), FramePainter::Outcome::Unchanged);
  // Frames whose behaviours rewrite the same values (canvases fitting the
  // screen every frame) change nothing either.
  for (int i = 0; i < 3; ++i) World::Step(1.f / 60);
  EXPECT_EQ(painter.Paint(100, 50), FramePainter::Outcome::Unchanged);
  // Another output size is another picture.
  EXPECT_EQ(painter.Paint(200, 100), FramePainter::Outcome::Drawn);
  EXPECT_EQ(painter.Frame().width, 200);
  EXPECT_EQ(painter.Paint(200, 100), FramePainter::Outcome::Unchanged);
}

TEST_F(UiFrames, EveryKindOfVisibleChangeDrawsTheFrameAgain) {
  struct Case {
    std::string what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"anchored position field", [&] { box->rectTransform()->anchoredPosition.x += 1; }},
      {"size field", [&] { box->rectTransform()->sizeDelta.y += 2; }},
      {"anchors", [&] { box->rectTransform()->anchorMin = {0.4f, 0.5f}; }},
      {"scale", [&] { box->rectTransform()->SetLocalScale({2, 2, 1}); }},
      {"rotation", [&] { box->rectTransform()->SetLocalEulerAngles({0, 0, 30}); }},
      {"colour field", [&] { box->color.g = 0.5f; }},
      {"alpha", [&] { box->SetAlpha(0.5f); }},
      {"grey material", [&] { box->material = "UI/Grey"; }},
      {"text", [&] { label->SetText("Bye"); }},
      {"font size", [&] { label->fontSize = 12; }},
      {"bold", [&] { label->bold = true; }},
      {"sprite", [&] { box->SetSprite(Sprite::Flat("coin", {40, 40})); }},
      {"fill", [&] { box->type = ImageType::Filled; box->SetFillAmount(0.5f); }},
      {"object hidden", [&] { box->gameObject()->SetActive(false); }},
      {"graphic disabled", [&] { box->SetEnabled(false); }},
      {"group alpha", [&] { group->alpha = 0.25f; }},
      {"mask shows its graphic", [&] { mask->showMaskGraphic = true; }},
      {"mask disabled", [&] { mask->SetEnabled(false); }},
      {"drawing order", [&] { box->gameObject()->SetAsFirstSibling(); }},
      {"object created", [&] { MakeImage("New", canvas->gameObject(), Centered({-60, 0}, {10, 10}), {1, 1, 0, 1}); }},
      {"object destroyed", [&] {
         Destroy(box->gameObject());
         World::Step(1.f / 60);  // carried out at the end of the frame
       }},
      {"component added", [&] { label->gameObject()->AddComponent<Image>(); }},
      {"canvas order", [&] { canvas->sortingOrder = 5; }},
      {"screen size", [&] { Screen::SetResolution(100, 200); }},
      {"marked dirty", [] { Renderer::MarkDirty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World::Reset();
    SetUp();
    FramePainter painter;
    ASSERT_EQ(painter.Paint(100, 50), FramePainter::Outcome::Drawn);
    ASSERT_EQ(painter.Paint(100, 50), FramePainter::Outcome::Unchanged);
    c.change();
    EXPECT_EQ(painter.Paint(100, 50), FramePainter::Outcome::Drawn);
    EXPECT_EQ(painter.Paint(100, 50), FramePainter::Outcome::Unchanged);
  }
}

TEST_F(UiFrames, ARedrawnFrameShowsTheChangeAndATweenRedrawsUntilItEnds) {
  FramePainter painter;
  ASSERT_EQ(painter.Paint(100, 50), FramePainter::Outcome::Drawn);
  ASSERT_EQ(PixelAt(painter.Frame(), 50, 25), kRedPixel);
  box->rectTransform()->anchoredPosition = {-60, 0};  // screen 20..60, picture 10..30
  ASSERT_EQ(painter.Paint(100, 50), FramePainter::Outcome::Drawn);
  EXPECT_EQ(PixelAt(painter.Frame(), 50, 25), kBluePixel);
  EXPECT_EQ(PixelAt(painter.Frame(), 20, 25), kRedPixel);

  // A fade moves the colour each frame while it runs, then nothing changes.
  FadeTo(box, 0, 0.1f);
  int drawn = 0;
  for (int frame = 0; frame < 12; ++frame) {
    World::Step(1.f / 60);
    drawn += painter.Paint(100, 50) == FramePainter::Outcome::Drawn;
  }
  EXPECT_GE(drawn, 5);
  EXPECT_EQ(PixelAt(painter.Frame(), 20, 25), kBluePixel);  // faded out
  World::Step(1.f / 60);
  EXPECT_EQ(painter.Paint(100, 50), FramePainter::Outcome::Unchanged);
}

// A picture whose every texel differs from its neighbours, so that a scaled
// copy sampled one texel off shows.
std::shared_ptr<Sprite> Pattern(int w, int h) {
  PixelImage pic;
  pic.width = w;
  pic.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t px[4] = {static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(x * 5 + y * 53),
                       static_cast<uint8_t>((x ^ y) * 29), static_cast<uint8_t>(120 + (x + y) % 2 * 135)};
      pic.rgba.insert(pic.rgba.end(), px, px + 4);
    }
  return Sprite::FromTexture(std::make_shared<Texture>(std::move(pic), "pattern"));
}

// Beside the fixture's screen: scaled and sliced pictures (one under the
// box, one inside the mask), a rotated panel, a soft hole and a wrapped text.
class UiDamage : public UiFrames {
 protected:
  void SetUp() override {
    UiFrames::SetUp();
    GameObject* root = canvas->gameObject();
    picture = MakeImage("Picture", root, Centered({-12.5f, 7}, {53, 41}), {1, 1, 1, 1});
    picture->SetSprite(Pattern(37, 23));
    picture->gameObject()->transform()->SetSiblingIndex(1);  // under the box
    sliced = MakeImage("Sliced", root, Centered({-70, -20}, {47, 33}), {1, 0.8f, 0.9f, 1});
    auto frame = Pattern(16, 16);
    frame->border[0] = frame->border[1] = frame->border[2] = frame->border[3] = 5;
    sliced->SetSprite(frame);
    sliced->type = ImageType::Sliced;
    inside = MakeImage("Pic", mask->gameObject(), Centered({3, -2}, {61, 59}), {1, 1, 1, 0.8f});
    inside->SetSprite(Pattern(13, 29));
    tilted = MakeImage("Tilted", root, Centered({40, 30}, {30, 12}), {0.2f, 0.9f, 0.4f, 0.7f});
    tilted->rectTransform()->SetLocalEulerAngles({0, 0, 25});
    cover = MakeImage("Cover", root, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {90, 45}}, {0, 0, 0, 0.6f});
    hole = cover->gameObject()->AddComponent<InvertedMask>();
    hole->target = tilted->rectTransform();
    hole->softness = 3;
    wrapped = MakeRect("Wrapped", root, Centered({20, -30}, {70, 30}))->AddComponent<Text>();
    wrapped->fontSize = 11;
    wrapped->SetText("a few words that wrap");
  }

  Image* picture = nullptr;
  Image* sliced = nullptr;
  Image* inside = nullptr;
  Image* tilted = nullptr;
  Image* cover = nullptr;
  InvertedMask* hole = nullptr;
  Text* wrapped = nullptr;
};

TEST_F(UiDamage, FramesDrawnAgainInPartsMatchWholeFramesPixelForPixel) {
  const std::vector<std::function<void()>> steps = {
      [&] { box->rectTransform()->anchoredPosition.x += 1; },
      [&] {
        auto& at = picture->rectTransform()->anchoredPosition;
        at = at + Vector2{3.5f, -1.25f};
      },
      [&] { label->SetText("Bye <b>now</b>"); },
      [&] { box->SetAlpha(0.5f); },
      [&] { inside->rectTransform()->anchoredPosition.y += 2.75f; },
      [&] { sliced->rectTransform()->sizeDelta.x += 6; },
      [&] { mask->gameObject()->rectTransform()->anchoredPosition.x -= 3; },  // what the mask shows moves with it
      [&] { picture->gameObject()->SetActive(false); },
      [&] { picture->gameObject()->SetActive(true); },
      [&] { MakeImage("New", canvas->gameObject(), Centered({-40, 35}, {9, 7}), {1, 1, 0, 0.5f}); },
      [&] { Destroy(GameObject::FindInScene("Screen/New")); World::Step(1.f / 60); },
      [&] { tilted->rectTransform()->SetLocalEulerAngles({0, 0, 40}); },
      [&] { hole->softness = 5; },
      [&] { box->gameObject()->SetAsFirstSibling(); },
      [&] { box->gameObject()->transform()->SetSiblingIndex(2); },
      [&] { wrapped->SetText("other words, wrapped again"); },
      [&] { box->rectTransform()->anchoredPosition.x -= 50; label->color = {1, 1, 0, 1}; },  // two places at once
      [&] { canvas->sortingOrder = 3; },  // nothing that shows
      [&] { back->color = {0.3f, 0.3f, 0.8f, 1}; },  // the whole picture
      [&] { box->rectTransform()->anchoredPosition.y -= 7; },
  };
  // At the screen's size and at a window's (a scaled list, pictures scaled by odd factors).
  struct Output {
    int width, height;
    FramePainter painter;
    int partly = 0;
  };
  std::vector<Output> outputs;
  outputs.push_back({200, 100, {}, 0});
  outputs.push_back({130, 65, {}, 0});
  for (Output& o : outputs) ASSERT_EQ(o.painter.Paint(o.width, o.height), FramePainter::Outcome::Drawn);
  for (std::size_t step = 0; step < steps.size(); ++step) {
    steps[step]();
    for (Output& o : outputs) {
      SCOPED_TRACE("step " + std::to_string(step) + " at " + std::to_string(o.width));
      ASSERT_EQ(o.painter.Paint(o.width, o.height), FramePainter::Outcome::Drawn);
      o.partly += !o.painter.DrewWhole();
      PixelImage whole;
      ASSERT_TRUE(Renderer::DrawFrameAt(o.width, o.height, whole));
      ASSERT_EQ(o.painter.Frame().width, whole.width);
      std::size_t differ = 0;
      for (std::size_t i = 0; i < whole.rgba.size(); ++i) differ += o.painter.Frame().rgba[i] != whole.rgba[i];
      EXPECT_EQ(differ, 0u) << "bytes differ from the whole frame";
    }
  }
  for (const Output& o : outputs) EXPECT_GE(o.partly, 15) << o.width;  // the damage path did the work
}

TEST_F(UiFrames, AMovedBoxIsDrawnAgainInItsOldAndNewPlaceOnly) {
  FramePainter painter;
  ASSERT_EQ(painter.Paint(200, 100), FramePainter::Outcome::Drawn);
  EXPECT_TRUE(painter.DrewWhole());
  box->rectTransform()->anchoredPosition.x += 10;  // 80..120 to 90..130
  ASSERT_EQ(painter.Paint(200, 100), FramePainter::Outcome::Drawn);
  ASSERT_FALSE(painter.DrewWhole());
  ASSERT_EQ(painter.Damage().size(), 1u);
  const PixelBox& d = painter.Damage()[0];
  // Both places, a pixel to spare on each side, and no more.
  EXPECT_LE(d.x, 80);
  EXPECT_GE(d.x + d.w, 130);
  EXPECT_LE(d.w, 54);
  EXPECT_LE(d.h, 44);
  // Two far apart changes are two regions.
  box->rectTransform()->anchoredPosition.x -= 10;
  label->SetText("Hey");
  ASSERT_EQ(painter.Paint(200, 100), FramePainter::Outcome::Drawn);
  EXPECT_FALSE(painter.DrewWhole());
  EXPECT_EQ(painter.Damage().size(), 2u);
  // A change that shows nowhere draws nothing again.
  canvas->sortingOrder = 2;
  ASSERT_EQ(painter.Paint(200, 100), FramePainter::Outcome::Drawn);
  EXPECT_FALSE(painter.DrewWhole());
  EXPECT_TRUE(painter.Damage().empty());
}

TEST_F(UiFrames, ANewSizeAMarkedDirtyFrameOrMostOfThePictureChangedDrawsItWhole) {
  struct Case {
    std::string what;
    std::function<void()> change;
    int width = 200;
  };
  const std::vector<Case> cases = {
      {"another output size", [] {}, 100},
      {"marked dirty", [] { Renderer::MarkDirty(); }},
      {"background colour", [&] { back->color = {0, 0, 0.5f, 1}; }},
      {"box grown over the screen", [&] { box->rectTransform()->sizeDelta = {180, 90}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World::Reset();
    SetUp();
    FramePainter painter;
    ASSERT_EQ(painter.Paint(200, 100), FramePainter::Outcome::Drawn);
    c.change();
    ASSERT_EQ(painter.Paint(c.width, c.width / 2), FramePainter::Outcome::Drawn);
    EXPECT_TRUE(painter.DrewWhole());
    EXPECT_TRUE(painter.Damage().empty());
  }
}

}  // namespace
