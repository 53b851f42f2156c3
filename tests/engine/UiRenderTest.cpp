// Drawing a small layout off-screen to PNG and reading its pixels back.
#include <gtest/gtest.h>

#include <map>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureDecode.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Mask.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ObjectLayers.h"

namespace {

using namespace engine;
using namespace uitest;

class UiRender : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Screen::SetResolution(200, 100);
    out = Application::PersistentDataPath() / "frame.png";
  }
  // The pixel at screen point (x, y), y up from the bottom.
  static Color32 PixelAt(const PixelImage& img, int x, int y) {
    const uint8_t* p = img.At(x, img.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
  }
  static PixelImage ReadPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto tex = Texture::FromBytes(bytes, path.string());
    EXPECT_FALSE(tex->IsPlaceholder()) << "the written PNG decodes";
    return tex->Pixels();
  }
  std::filesystem::path out;
};

// Background blue; a red box at the centre; a text at the top left; on the
// right a 40x40 mask holding an 80x80 green child.
const char* kLayout = R"({
  "name": "Screen", "rect": {},
  "components": [ {"type": "Canvas"}, {"type": "GraphicRaycaster"} ],
  "children": [
    { "name": "Back", "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "sizeDelta": [0,0]},
      "components": [ {"type": "Image", "color": "#0000ff"} ] },
    { "name": "Box", "rect": {"sizeDelta": [40,40]},
      "components": [ {"type": "Image", "color": "#ff0000"} ] },
    { "name": "Label", "rect": {"anchorMin": [0,1], "anchorMax": [0,1], "pivot": [0,1],
                                "anchoredPosition": [4,-4], "sizeDelta": [60,24]},
      "components": [ {"type": "Text", "text": "Hi <b>all</b>", "fontSize": 18, "color": "#ffffff"} ] },
    { "name": "Window", "rect": {"anchoredPosition": [70,0], "sizeDelta": [40,40]},
      "components": [ {"type": "Image", "color": "#202020"}, {"type": "Mask", "showMaskGraphic": false} ],
      "children": [
        { "name": "Inside", "rect": {"sizeDelta": [80,80]},
          "components": [ {"type": "Image", "color": "#00ff00"} ] } ] } ]
})";

TEST_F(UiRender, ALayoutDrawsToPngWithColoursTextAndMasks) {
  GameObject* screen = Layout::Build(nlohmann::json::parse(kLayout));
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Screen::CaptureToFile(out));
  PixelImage img = ReadPng(out);
  ASSERT_EQ(img.width, 200);
  ASSERT_EQ(img.height, 100);
  // The box's centre has its colour; the background shows around it.
  EXPECT_EQ(PixelAt(img, 100, 50), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(img, 100, 10), (Color32{0, 0, 255, 255}));
  // Inside the mask the green child shows; the part outside is not drawn and
  // the mask's own graphic is hidden.
  EXPECT_EQ(PixelAt(img, 170, 50), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(img, 170, 80), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(PixelAt(img, 140, 50), (Color32{0, 0, 255, 255}));
  // The text's rectangle holds some light pixels (glyphs).
  int light = 0;
  for (int y = 72; y < 96; ++y)
    for (int x = 4; x < 64; ++x)
      if (PixelAt(img, x, y).r > 128) ++light;
  EXPECT_GT(light, 20);
  // Capturing one object's subtree draws just that.
  ASSERT_TRUE(Screen::CaptureToFile(out, screen->Find("Box")));
  PixelImage only = ReadPng(out);
  EXPECT_EQ(PixelAt(only, 100, 50), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(only, 100, 10), (Color32{0, 0, 0, 255}));
}

TEST_F(UiRender, GroupsFadeGreyMaterialsGreyAndFillsCut) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("Back", canvas->gameObject(), Stretch(), Color{0, 0, 0});
  GameObject* faded = MakeRect("Faded", canvas->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}});
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  MakeImage("White", faded, Stretch(), Color{1, 1, 1});
  Image* locked = MakeImage("Locked", canvas->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {60, 0}, {40, 40}}, Color{1, 0, 0});
  locked->material = "UI/Grey";
  Image* bar = MakeImage("Bar", canvas->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {110, 0}, {80, 20}}, Color{0, 1, 0});
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->SetFillAmount(0.25f);
  PixelImage img;
  ASSERT_TRUE(Screen::CaptureFrame(img));
  Color32 half = PixelAt(img, 25, 25);
  EXPECT_NEAR(half.r, 128, 2);
  Color32 grey = PixelAt(img, 80, 20);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  EXPECT_GT(grey.r, 50);
  EXPECT_EQ(PixelAt(img, 115, 10), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(img, 140, 10), (Color32{0, 0, 0, 255})) << "past a quarter the bar is empty";
}

TEST_F(UiRender, AnInvertedMaskDarkensAllButItsHole) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("Back", canvas->gameObject(), Stretch(), Color{1, 1, 1});
  Image* target = MakeImage("Target", canvas->gameObject(), Centered({0, 0}, {40, 40}), Color{1, 1, 1});
  Canvas* guide = MakeCanvas("Guide", 10);
  Image* cover = MakeImage("Cover", guide->gameObject(), Stretch(), Color{0, 0, 0, 1});
  auto* hole = cover->gameObject()->AddComponent<InvertedMask>();
  hole->target = target->rectTransform();
  hole->softness = 8;
  PixelImage img;
  ASSERT_TRUE(Screen::CaptureFrame(img));
  EXPECT_EQ(PixelAt(img, 100, 50), (Color32{255, 255, 255, 255}));  // in the hole
  EXPECT_EQ(PixelAt(img, 10, 10), (Color32{0, 0, 0, 255}));        // far from it
  Color32 edge = PixelAt(img, 124, 50);                              // in the soft edge
  EXPECT_GT(edge.r, 0);
  EXPECT_LT(edge.r, 255);
}

TEST_F(UiRender, SpritesComeFromAtlasesAndMissingOnesShowAPlaceholder) {
  // A 4x2 picture: left half red, right half green, as the atlas's image.
  PixelImage pic;
  pic.width = 4;
  pic.height = 2;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      uint8_t px[4] = {static_cast<uint8_t>(x < 2 ? 255 : 0), static_cast<uint8_t>(x < 2 ? 0 : 255), 0, 255};
      pic.rgba.insert(pic.rgba.end(), px, px + 4);
    }
  auto atlas = SpriteAtlas::FromJson(nlohmann::json::parse(R"({"sprites": [
      {"name": "green", "size": [2, 2], "rect": [2, 0, 2, 2]},
      {"name": "flat", "size": [30, 10]} ]})"), "Test");
  auto green = atlas->Get("green");
  EXPECT_EQ(green->texture, nullptr) << "no picture named: the sprite is flat";
  green->texture = std::make_shared<Texture>(pic);
  green->region = {2, 0, 2, 2};
  testsupport::CapturingLogHandler* log = nullptr;
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  log = handler.get();
  Debug::SetHandler(handler);
  auto missing = atlas->Get("nope");
  EXPECT_TRUE(missing->placeholder);
  EXPECT_TRUE(log->Contains("sprite 'nope' not found"));
  Debug::SetHandler(nullptr);

  Canvas* canvas = MakeCanvas("Canvas");
  Image* a = MakeImage("A", canvas->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 40}}, Color{1, 1, 1});
  a->SetSprite(green);
  Image* b = MakeImage("B", canvas->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {50, 0}, {40, 40}}, Color{1, 1, 1});
  b->SetSprite(missing);
  Image* c = MakeImage("C", canvas->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {100, 0}, {40, 40}}, Color{0, 0, 1});
  c->SetSprite(atlas->Get("flat"));
  c->SetNativeSize();
  EXPECT_EQ(c->rectTransform()->Size(), (Vector2{30, 10}));
  PixelImage img;
  ASSERT_TRUE(Screen::CaptureFrame(img));
  EXPECT_EQ(PixelAt(img, 20, 20), (Color32{0, 255, 0, 255}));
  // A sprite the atlas does not have is a plain shape in the node's colour,
  // as a sprite without art is.
  EXPECT_EQ(PixelAt(img, 52, 38), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(b->sprite()->texture, nullptr);
  EXPECT_EQ(PixelAt(img, 101, 1), (Color32{0, 0, 255, 255}));

  // Bytes that are no picture decode to the placeholder.
  std::vector<uint8_t> junk{1, 2, 3, 4, 5};
  EXPECT_TRUE(Texture::FromBytes(junk, "junk")->IsPlaceholder());
}

TEST_F(UiRender, RichTextSplitsIntoStyledRuns) {
  TextRun base{"", Color{1, 1, 1}, 20, false, ""};
  auto runs = ParseRichText("a<color=#ff0000>b<size=30><b>c</b></size></color><i>d", base);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_EQ(runs[1].color, (Color{1, 0, 0}));
  EXPECT_EQ(runs[2].text, "c");
  EXPECT_TRUE(runs[2].bold);
  EXPECT_FLOAT_EQ(runs[2].size, 30);
  EXPECT_EQ(runs[3].text, "<i>d") << "an unknown tag stays as written";
  EXPECT_EQ(ParseRichText("<color=nonsense>x", base)[0].text, "<color=nonsense>x");
  // Measured text grows with its content and lines.
  Text* t = GameObject::Create("T", nullptr, true)->AddComponent<Text>();
  t->fontSize = 20;
  t->SetText("Hello");
  Vector2 one = t->PreferredSize();
  t->SetText("Hello\nHello");
  Vector2 two = t->PreferredSize();
  EXPECT_GT(one.x, 20);
  EXPECT_FLOAT_EQ(two.x, one.x);
  EXPECT_NEAR(two.y, 2 * one.y, 1);
}

// A painted panel (its one see-through corner texel a rounded corner) hides
// the texts under it as a flat one does; a picture with holes does not.
TEST_F(UiRender, OpaquePaintedPanelsHideTheTextsUnderThem) {
  Layout::Build(nlohmann::json::parse(R"({"name": "Screen", "rect": {},
      "components": [{"type": "Canvas"}],
      "children": [
        {"name": "A", "rect": {"anchoredPosition": [-50, 0], "sizeDelta": [60, 24]},
         "components": [{"type": "Text", "text": "under", "fontSize": 14}]},
        {"name": "B", "rect": {"anchoredPosition": [50, 0], "sizeDelta": [60, 24]},
         "components": [{"type": "Text", "text": "seen", "fontSize": 14}]},
        {"name": "Solid", "rect": {"anchoredPosition": [-50, 0], "sizeDelta": [90, 60]},
         "components": [{"type": "Image"}]},
        {"name": "Holed", "rect": {"anchoredPosition": [50, 0], "sizeDelta": [90, 60]},
         "components": [{"type": "Image"}]}]})"));
  // 10x10 texels, the first `holes` of them see-through.
  auto picture = [](int holes) {
    PixelImage p;
    p.width = p.height = 10;
    p.rgba.assign(10 * 10 * 4, 200);
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = i / 4 < static_cast<std::size_t>(holes) ? 0 : 255;
    return Sprite::FromTexture(std::make_shared<Texture>(p, "panel"));
  };
  GameObject::FindInScene("Screen/Solid")->GetComponent<Image>()->SetSprite(picture(1));
  GameObject::FindInScene("Screen/Holed")->GetComponent<Image>()->SetSprite(picture(30));
  std::vector<std::string> shown;
  for (const DrawnText& t : Renderer::FrameTexts()) shown.push_back(t.text);
  EXPECT_EQ(shown, std::vector<std::string>{"seen"});
}

}  // namespace

namespace {

using namespace engine;
using namespace uitest;

// A picture over a text counts as covering it, unless it is a pointer (a
// guide's hand sits on what it points at), read from the layout's "pointer".
TEST_F(UiRender, PicturesOverATextCoverItButPointersDoNot) {
  Layout::Build(nlohmann::json::parse(R"({"name": "Screen", "rect": {},
      "components": [{"type": "Canvas"}],
      "children": [
        {"name": "A", "rect": {"anchoredPosition": [-50, 0], "sizeDelta": [60, 24]},
         "components": [{"type": "Text", "text": "covered", "fontSize": 14}]},
        {"name": "B", "rect": {"anchoredPosition": [50, 0], "sizeDelta": [60, 24]},
         "components": [{"type": "Text", "text": "pointed at", "fontSize": 14}]},
        {"name": "Icon", "rect": {"anchoredPosition": [-50, 0], "sizeDelta": [30, 30]},
         "components": [{"type": "Image"}]},
        {"name": "Hand", "rect": {"anchoredPosition": [50, 0], "sizeDelta": [30, 30]},
         "components": [{"type": "Image", "pointer": true}]}]})"));
  EXPECT_TRUE(GameObject::FindInScene("Screen/Hand")->GetComponent<Image>()->pointer);
  std::map<std::string, float> covered;
  for (const TextFit& fit : Renderer::FrameTextFits()) covered[fit.drawn.text] = fit.covered;
  ASSERT_EQ(covered.size(), 2u);
  EXPECT_GT(covered["covered"], 0.05f);
  EXPECT_EQ(covered["pointed at"], 0.f);
}

// An image marked "cover" in its layout is listed with its box after the
// texts drawn before it; an unmarked panel is not.
TEST_F(UiRender, AMarkedCoverIsListedWithItsBoxAfterTheTextsUnderIt) {
  Layout::Build(nlohmann::json::parse(R"({"name": "Screen", "rect": {},
      "components": [{"type": "Canvas"}],
      "children": [
        {"name": "Row", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [60, 24]},
         "components": [{"type": "Text", "text": "row", "fontSize": 14}]},
        {"name": "Panel", "rect": {"anchoredPosition": [0, 100], "sizeDelta": [80, 40]},
         "components": [{"type": "Image"}]},
        {"name": "Own", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [80, 40]},
         "components": [{"type": "Image", "cover": true}],
         "children": [{"name": "Label", "rect": {"sizeDelta": [60, 24]},
                       "components": [{"type": "Text", "text": "own", "fontSize": 14}]}]}]})"));
  std::vector<CoverBox> covers;
  const std::vector<TextFit> fits = Renderer::FrameTextFits(covers);
  ASSERT_EQ(fits.size(), 2u);
  EXPECT_EQ(fits[0].drawn.text, "row");
  ASSERT_EQ(covers.size(), 1u) << "only the marked image";
  EXPECT_EQ(covers[0].textsBefore, 1u) << "the row's text is under it, its own label on top";
  const Rect box = ScreenBounds(GameObject::FindInScene("Screen/Own")->rectTransform());
  EXPECT_NEAR(covers[0].rect.x, box.x, 0.5f);
  EXPECT_NEAR(covers[0].rect.y, box.y, 0.5f);
  EXPECT_NEAR(covers[0].rect.width, box.width, 0.5f);
  EXPECT_NEAR(covers[0].rect.height, box.height, 0.5f);
}

TEST_F(UiRender, AtlasesLoadFromResourcesWithTheirPicture) {
  // A picture made by drawing: left half red, right half blue.
  std::filesystem::path root = Application::PersistentDataPath() / "res";
  std::filesystem::create_directories(root / "Atlases");
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("L", canvas->gameObject(), {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Color{1, 0, 0});
  MakeImage("R", canvas->gameObject(), {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Color{0, 0, 1});
  ASSERT_TRUE(Screen::CaptureToFile(root / "Atlases" / "Pic.png"));
  DestroyImmediate(canvas->gameObject());
  std::ofstream(root / "Atlases" / "Common.json")
      << R"({"image": "Atlases/Pic.png", "sprites": [{"name": "blue", "size": [100, 100], "rect": [100, 0, 100, 100]},
             {"name": "bad", "size": "big"}, {"size": [1, 1]}]})";
  std::filesystem::path previousRoot = Resources::BuiltInRoot();
  Resources::SetBuiltInRoot(root);
  auto atlas = SpriteAtlas::Load("Atlases/Common");
  EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"bad", "blue"})) << "a sprite without a name is skipped";
  EXPECT_EQ(atlas.get(), SpriteAtlas::Load("Atlases/Common").get()) << "cached";

  Canvas* again = MakeCanvas("Again");
  Image* img = MakeImage("I", again->gameObject(), Stretch(), Color{1, 1, 1});
  EXPECT_TRUE(img->SetSprite("Atlases/Common", "blue"));
  PixelImage frame;
  ASSERT_TRUE(Screen::CaptureFrame(frame));
  EXPECT_EQ(PixelAt(frame, 20, 50), (Color32{0, 0, 255, 255}));
  // A missing atlas is an empty one with an error, and its sprites placeholders.
  EXPECT_FALSE(img->SetSprite("Atlases/Nowhere", "x"));
  EXPECT_TRUE(img->sprite()->placeholder);
  Resources::SetBuiltInRoot(previousRoot);
}

TEST_F(UiRender, CapturesWriteJpegByExtension) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("Back", canvas->gameObject(), Stretch(), Color{0, 1, 0});
  auto jpg = Application::PersistentDataPath() / "shot.JPG";
  ASSERT_TRUE(Screen::CaptureToFile(jpg));
  std::ifstream in(jpg, std::ios::binary);
  unsigned char head[2] = {0, 0};
  in.read(reinterpret_cast<char*>(head), 2);
  EXPECT_EQ(head[0], 0xFF);
  EXPECT_EQ(head[1], 0xD8);
  EXPECT_FALSE(Screen::CaptureToFile(Application::PersistentDataPath() / "no" / "such" / "dir.png"));
}

TEST_F(UiRender, SpriteRenderersDrawByLayerThenOrderBeneathTheUi) {
  SortingLayers::Define({"Back", "Default", "Front"});
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->orthographicSize = 0.5f;  // 100 pixels show one unit
  auto makeSprite = [](const char* name, Color c, const char* layer, int order) {
    auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::FromTexture(std::make_shared<Texture>(PixelImage{1, 1, {255, 255, 255, 255}}), name);
    r->sprite->pixelsPerUnit = 1;  // one unit wide
    r->color = c;
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
  };
  makeSprite("front", Color{0, 1, 0}, "Front", -5);
  makeSprite("back", Color{1, 0, 0}, "Back", 99);
  makeSprite("middle", Color{0, 0, 1}, "Default", 0);
  PixelImage img;
  ASSERT_TRUE(Screen::CaptureFrame(img));
  EXPECT_EQ(PixelAt(img, 100, 50), (Color32{0, 255, 0, 255}));
  // A UI canvas draws over the level.
  Canvas* canvas = MakeCanvas("Canvas");
  MakeImage("Hud", canvas->gameObject(), Centered({0, 0}, {10, 10}), Color{1, 1, 0});
  ASSERT_TRUE(Screen::CaptureFrame(img));
  EXPECT_EQ(PixelAt(img, 100, 50), (Color32{255, 255, 0, 255}));
}

TEST_F(UiRender, CanvasesDrawByTheirSortingLayerThenTheirOrder) {
  SortingLayers::Define({"Back", "Default", "UI"});
  struct Case {
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    bool aOnTop;
  } cases[] = {{"UI", -5, "Default", 99, true},
               {"Back", 99, "Default", -5, false},
               {"Default", 3, "Default", 2, true},
               {"Nowhere", 3, "Default", 2, true}};  // an unknown layer sorts as "Default"
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layerA) + " over " + c.layerB);
    Canvas* a = MakeCanvas("A", c.orderA);
    a->sortingLayerName = c.layerA;
    MakeImage("ImageA", a->gameObject(), Centered({0, 0}, {10, 10}), Color{1, 0, 0});
    Canvas* b = MakeCanvas("B", c.orderB);
    b->sortingLayerName = c.layerB;
    MakeImage("ImageB", b->gameObject(), Centered({0, 0}, {10, 10}), Color{0, 0, 1});
    PixelImage img;
    ASSERT_TRUE(Screen::CaptureFrame(img));
    EXPECT_EQ(PixelAt(img, 100, 50), c.aOnTop ? (Color32{255, 0, 0, 255}) : (Color32{0, 0, 255, 255}));
    DestroyImmediate(a->gameObject());
    DestroyImmediate(b->gameObject());
  }
  EXPECT_EQ(ObjectLayers::NameToLayer("UI"), ObjectLayers::UI);
  EXPECT_EQ(ObjectLayers::LayerToName(ObjectLayers::UI), "UI");
  EXPECT_EQ(ObjectLayers::NameToLayer("Nowhere"), -1);
}

TEST_F(UiRender, ACameraCanvasMapsThroughItsCamera) {
  GameObject* camGo = GameObject::Create("UiCamera");
  Camera* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = 5;
  camGo->transform()->SetPosition({3, 4, -10});
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->renderMode = CanvasRenderMode::Camera;
  canvas->worldCamera = cam;
  canvas->FitToScreen();
  Image* box = MakeImage("Box", canvas->gameObject(), {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10}}, Color{1, 0, 0});
  // The top-right corner of the canvas is the top-right of the screen.
  auto local = ScreenToLocalPoint(box->rectTransform(), {200, 100});
  ASSERT_TRUE(local.has_value());
  EXPECT_NEAR(local->x, 0, 1e-2);
  EXPECT_NEAR(local->y, 0, 1e-2);
  Vector2 corner = LocalToScreenPoint(box->rectTransform(), {-20, -10});
  EXPECT_NEAR(corner.x, 180, 1e-2);
  EXPECT_NEAR(corner.y, 90, 1e-2);
  PixelImage img;
  ASSERT_TRUE(Screen::CaptureFrame(img));
  EXPECT_EQ(PixelAt(img, 190, 95), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(TopHit({190, 95}), box->gameObject());
}

TEST_F(UiRender, SlicedImagesKeepTheirBorders) {
  // A 3x3 picture: a black frame around a white centre, with one-pixel borders.
  PixelImage pic{3, 3, {}};
  for (int i = 0; i < 9; ++i) {
    uint8_t v = i == 4 ? 255 : 0;
    pic.rgba.insert(pic.rgba.end(), {v, v, v, 255});
  }
  auto sprite = Sprite::FromTexture(std::make_shared<Texture>(pic), "frame");
  std::fill(std::begin(sprite->border), std::end(sprite->border), 1.f);
  Canvas* canvas = MakeCanvas("Canvas");
  Image* img = MakeImage("Panel", canvas->gameObject(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {60, 60}}, Color{1, 1, 1});
  img->SetSprite(sprite);
  img->type = ImageType::Sliced;
  PixelImage frame;
  ASSERT_TRUE(Screen::CaptureFrame(frame));
  EXPECT_EQ(PixelAt(frame, 30, 30).r, 255) << "the centre stretches";
  EXPECT_EQ(PixelAt(frame, 0, 30).r, 0) << "the border stays one pixel";
  EXPECT_EQ(PixelAt(frame, 2, 30).r, 255);
}

}  // namespace

namespace {

using namespace engine;
using namespace uitest;

TEST_F(UiRender, RadialFillsSweepFromTheirOrigin) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* dial = MakeImage("Dial", canvas->gameObject(), Centered({0, 0}, {80, 80}), Color{1, 1, 1});
  dial->type = ImageType::Filled;
  dial->fillMethod = FillMethod::Radial360;
  dial->fillOrigin = 0;  // bottom
  dial->SetFillAmount(0.5f);
  PixelImage img;
  ASSERT_TRUE(Screen::CaptureFrame(img));
  // Clockwise from the bottom, half a turn covers the left half.
  EXPECT_EQ(PixelAt(img, 70, 50).r, 255);
  EXPECT_EQ(PixelAt(img, 130, 50).r, 0);
  dial->fillClockwise = false;
  ASSERT_TRUE(Screen::CaptureFrame(img));
  EXPECT_EQ(PixelAt(img, 70, 50).r, 0);
  EXPECT_EQ(PixelAt(img, 130, 50).r, 255);
  dial->SetFillAmount(0);
  ASSERT_TRUE(Screen::CaptureFrame(img));
  EXPECT_EQ(PixelAt(img, 130, 50).r, 0);
}

TEST_F(UiRender, WrappingTextsBreakAtWordsToFitTheirWidth) {
  Text* t = MakeRect("T", nullptr, Centered({0, 0}, {60, 20}))->AddComponent<Text>();
  t->fontSize = 14;
  t->SetText("one two three four");
  Vector2 single = t->PreferredSize();
  t->wrap = true;
  Vector2 wrapped = t->PreferredSize();
  EXPECT_GT(single.x, 60);
  EXPECT_LE(wrapped.x, 60);
  EXPECT_GE(wrapped.y, 2 * single.y);
}

// Textured quads much larger than the target, turned, mirrored, clipped or
// broken: each draws the texels it should and none crashes the software
// renderer (which misdraws textured triangles of about a million pixels).
TEST_F(UiRender, TexturedQuadsOfAnySizeAndTurnDrawTheirTexels) {
  // Four texels in a row: red, green, blue, white.
  PixelImage row;
  row.width = 4;
  row.height = 1;
  row.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  auto tex = std::make_shared<Texture>(row, "row");
  const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255},
      black{0, 0, 0, 255};
  constexpr int kW = 1080, kH = 1920;
  // Corners bottom-left, top-left, top-right, bottom-right of an upright box.
  auto box = [](float x0, float y0, float x1, float y1) {
    return std::array<Vector2, 4>{Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
  };
  // A 3000-pixel square about the target's centre, turned 30 degrees (its
  // texels are 750 pixels wide); `at` is a point of it from its centre.
  const float c = std::cos(3.14159265f / 6), s = std::sin(3.14159265f / 6);
  auto at = [&](float x, float y) { return Vector2{540 + c * x - s * y, 960 + s * x + c * y}; };
  const std::array<Vector2, 4> turned{at(-1500, -1500), at(-1500, 1500), at(1500, 1500), at(1500, -1500)};
  // 1600 pixels wide from x = -300: 400 pixels a texel.
  const std::array<Vector2, 4> wide = box(-300, -100, 1300, 2100);
  const Rect all{0, 0, 1, 1};
  struct Quad {
    std::array<Vector2, 4> corners;
    Rect uv;
    Color color = Color{1, 1, 1};
    std::optional<Rect> clip = std::nullopt;
  };
  struct Case {
    const char* name;
    std::vector<Quad> quads;
    std::vector<std::pair<Vector2, Color32>> expect;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Case> cases = {
      {"larger than the target", {{wide, all}},
       {{{50, 960}, red}, {{300, 10}, green}, {{700, 1900}, blue}, {{1000, 960}, white}}},
      {"mirrored", {{wide, {1, 0, -1, 1}}},
       {{{50, 960}, white}, {{300, 10}, blue}, {{700, 1900}, green}, {{1000, 960}, red}}},
      {"turned", {{turned, all}},
       {{{40, 60}, red}, {{340, 960}, green}, {{740, 960}, blue}, {{1040, 1860}, white}}},
      {"clipped", {{wide, all, Color{1, 1, 1}, Rect{0, 0, 540, 1920}}},
       {{{300, 960}, green}, {{530, 960}, blue}, {{560, 960}, black}, {{1000, 960}, black}}},
      {"one texel stretched far past the target", {{box(-50000, -50000, 50000, 50000), {0.25f, 0, 0.25f, 1}}},
       {{{0, 0}, green}, {{540, 960}, green}, {{1079, 1919}, green}}},
      {"tinted, then the same texture untinted",
       {{box(100, 100, 200, 200), {0.75f, 0, 0.25f, 1}, Color{1, 0, 0}}, {box(300, 100, 400, 200), {0.75f, 0, 0.25f, 1}}},
       {{{150, 150}, red}, {{350, 150}, white}, {{250, 150}, black}}},
      {"a corner that is no number", {{{Vector2{nan, 0}, Vector2{0, 1920}, Vector2{1080, 1920}, Vector2{1080, 0}}, all}},
       {{{540, 960}, black}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DrawList list;
    for (const Quad& q : k.quads) list.AddQuad(q.corners, q.uv, tex, q.color).clip = q.clip;
    PixelImage img;
    ASSERT_TRUE(Renderer::Rasterize(list, kW, kH, img));
    for (const auto& [p, want] : k.expect)
      EXPECT_EQ(PixelAt(img, static_cast<int>(p.x), static_cast<int>(p.y)), want) << p.x << "," << p.y;
  }
}

}  // namespace

namespace {

using namespace engine;
using namespace uitest;

// The build's painted atlases: bare names find their pictures through the
// index, full-colour pictures keep their colours, and no sprite name is drawn
// unless the layout switch asks for it.
class BuiltPictures : public UiRender {
 protected:
  void SetUp() override {
    UiRender::SetUp();
    root = Application::PersistentDataPath() / "pictures";
    std::filesystem::create_directories(root / "SpriteAtlas" / "Shapes");
    std::filesystem::create_directories(root / "Other");
    std::filesystem::create_directories(root / "Shapes");
    // Page 0 all white (tinted shapes), page 1 all red (a full-colour picture).
    Canvas* canvas = MakeCanvas("Painter");
    Image* fill = MakeImage("Fill", canvas->gameObject(), Stretch(), Color{1, 1, 1});
    EXPECT_TRUE(Screen::CaptureToFile(root / "SpriteAtlas" / "Shapes" / "Shapes_0.png"));
    fill->color = Color{1, 0, 0};
    EXPECT_TRUE(Screen::CaptureToFile(root / "SpriteAtlas" / "Shapes" / "Shapes_1.png"));
    DestroyImmediate(canvas->gameObject());
    std::ofstream(root / "Shapes" / "Shapes.json") << R"({
      "images": ["SpriteAtlas/Shapes/Shapes_0.png", "SpriteAtlas/Shapes/Shapes_1.png"],
      "sprites": [{"name": "panel", "size": [50, 50], "rect": [0, 0, 50, 50]},
                  {"name": "dot", "size": [50, 50], "rect": [0, 0, 50, 50], "page": 1, "ownColours": true},
                  {"name": "lost", "size": [50, 50], "rect": [0, 0, 50, 50], "page": 7}]})";
    std::ofstream(root / "Other" / "Other.json") << R"({"sprites": []})";
    std::ofstream(root / "SpriteAtlas" / "SpriteIndex.json")
        << R"({"sprites": {"panel": "Shapes/Shapes", "dot": "Shapes/Shapes", "gone": "Nowhere/Nowhere"}})";
    Resources::SetPicturesRoot(root);
  }
  void TearDown() override {
    Resources::SetPicturesRoot({});
    Image::ShowSpriteNames(false);
    UiRender::TearDown();
  }
  std::filesystem::path root;
};

const char* kBareNames = R"({
  "name": "Screen", "rect": {}, "components": [ {"type": "Canvas"} ],
  "children": [
    { "name": "Panel", "rect": {"anchoredPosition": [-60, 0], "sizeDelta": [40, 40]},
      "components": [ {"type": "Image", "color": "#0000ff", "sprite": "panel"} ] },
    { "name": "Dot", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [40, 40]},
      "components": [ {"type": "Image", "color": "#00ff0080", "sprite": "dot"} ] },
    { "name": "Plain", "rect": {"anchoredPosition": [60, 0], "sizeDelta": [80, 40]},
      "components": [ {"type": "Image", "color": "#ffff00", "sprite": "no_art_here"} ] } ]
})";

TEST_F(BuiltPictures, BareNamesDrawTheirPicturesAndFullColourOnesKeepTheirColours) {
  GameObject* screen = Layout::Build(nlohmann::json::parse(kBareNames));
  ASSERT_NE(screen, nullptr);
  PixelImage img;
  ASSERT_TRUE(Screen::CaptureFrame(img));
  // The white shape takes the node's blue; the red picture stays red at the
  // node's half alpha over the black screen; a name without art is its plain shape.
  EXPECT_EQ(PixelAt(img, 40, 50), (Color32{0, 0, 255, 255}));
  const Color32 dot = PixelAt(img, 100, 50);
  EXPECT_GT(dot.r, 100);
  EXPECT_LT(dot.r, 160);
  EXPECT_EQ(dot.g, 0) << "the node's green is not laid over the picture";
  EXPECT_EQ(PixelAt(img, 160, 50), (Color32{255, 255, 0, 255}));
}

TEST_F(BuiltPictures, AnAtlasLackingANameFallsBackToTheIndexAndBrokenEntriesStayPlain) {
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(handler);
  Canvas* canvas = MakeCanvas("Canvas");
  Image* img = MakeImage("I", canvas->gameObject(), Stretch(), Color{1, 1, 1});
  EXPECT_TRUE(img->SetSprite("Other/Other", "dot")) << "the index knows where the name is drawn";
  ASSERT_NE(img->sprite()->texture, nullptr);
  EXPECT_TRUE(img->sprite()->ownColours);
  // A name the index sends to an atlas that is not there, and a sprite on a
  // page its atlas lacks: logged, drawn plain, never a crash.
  EXPECT_EQ(SpriteAtlas::Named("gone"), nullptr);
  auto lost = SpriteAtlas::Named("lost");
  Debug::SetHandler(nullptr);
  EXPECT_EQ(lost, nullptr) << "not in the index";
  auto shapes = SpriteAtlas::Load("Shapes/Shapes");
  ASSERT_NE(shapes->TryGetOwn("lost"), nullptr);
  EXPECT_EQ(shapes->TryGetOwn("lost")->texture, nullptr);
  EXPECT_TRUE(handler->Contains("names a page it does not have"));
  // Without a pictures root nothing is found by name alone.
  Resources::SetPicturesRoot({});
  EXPECT_EQ(SpriteAtlas::Named("dot"), nullptr);
}

// What a run holds of its pictures: a page decodes only once something draws
// a sprite on it, the drawn page lives on in the renderer's texture alone,
// and both go once the window naming it closes. An atlas loaded eagerly, or a
// decoded copy kept beside the texture, fails here.
TEST_F(BuiltPictures, PagesAreHeldOnlyWhileAWindowDrawsThemAndOnlyOnce) {
  const std::size_t pixels0 = Texture::LivePixelBytes(), held0 = Renderer::HeldTextureBytes();
  constexpr std::size_t kPage = 200 * 100 * 4;
  auto shapes = SpriteAtlas::Load("Shapes/Shapes");
  EXPECT_EQ(shapes->LivePages(), 0u) << "loading the atlas decodes no page";

  GameObject* window = Layout::Build(nlohmann::json::parse(R"({
    "name": "Window", "rect": {}, "components": [ {"type": "Canvas"} ],
    "children": [ { "name": "Panel", "rect": {"sizeDelta": [40, 40]},
                    "components": [ {"type": "Image", "color": "#0000ff", "sprite": "panel"} ] } ] })"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(shapes->LivePages(), 1u) << "only the page the window names";
  EXPECT_EQ(Texture::LivePixelBytes(), pixels0) << "nothing decoded before it is drawn";

  PixelImage img;
  ASSERT_TRUE(Screen::CaptureFrame(img));
  EXPECT_EQ(PixelAt(img, 100, 50), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(Renderer::HeldTextureBytes(), held0 + kPage);
  EXPECT_EQ(Texture::LivePixelBytes(), pixels0) << "the drawn page is not kept twice";

  // Drawn again from its texture after the renderer let go of everything: decoded anew.
  Renderer::Reset();
  ASSERT_TRUE(Screen::CaptureFrame(img));
  EXPECT_EQ(PixelAt(img, 100, 50), (Color32{0, 0, 255, 255}));

  DestroyImmediate(window);
  EXPECT_EQ(shapes->LivePages(), 0u) << "the page goes with the window";
  ASSERT_TRUE(Screen::CaptureFrame(img));
  EXPECT_EQ(Renderer::HeldTextureBytes(), held0) << "and so does its texture";
  EXPECT_EQ(Texture::LivePixelBytes(), pixels0);
}

// A page whose header reads right but whose pixels are broken draws the
// placeholder's checker at the page's size (logged), so the regions on it
// stay inside it; no crash.
TEST_F(BuiltPictures, APageThatNoLongerDecodesDrawsACheckerAtItsSize) {
  const auto page = root / "SpriteAtlas" / "Shapes" / "Shapes_0.png";
  std::string bytes;
  {
    std::ifstream in(page, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::ofstream(page, std::ios::binary | std::ios::trunc) << bytes.substr(0, 40);
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(handler);
  auto panel = SpriteAtlas::Load("Shapes/Shapes")->TryGetOwn("panel");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->texture, nullptr);
  EXPECT_EQ(panel->texture->Width(), 200);
  const PixelImage& pixels = panel->texture->Pixels();
  Debug::SetHandler(nullptr);
  EXPECT_EQ(pixels.width, 200);
  EXPECT_EQ(pixels.height, 100);
  EXPECT_EQ(pixels.At(0, 0)[0], 255) << "the checker's magenta";
  EXPECT_TRUE(handler->Contains("does not decode"));
}

TEST(PictureHeader, ThePngSizeIsReadFromTheHeaderAlone) {
  auto header = [](uint32_t w, uint32_t h) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
      for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
    return b;
  };
  EXPECT_EQ(PngSize(header(1024, 518)), (std::pair<int, int>{1024, 518}));
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const std::vector<uint8_t> whole = header(4, 4);
  std::vector<Case> refused = {{"empty", {}},
                               {"cut short", std::vector<uint8_t>(whole.begin(), whole.begin() + 20)},
                               {"no width", header(0, 4)},
                               {"larger than any picture decoded", header(9000, 4)}};
  auto jpeg = whole;
  jpeg[1] = 0xd8;
  refused.push_back({"not a PNG", jpeg});
  for (const Case& c : refused) EXPECT_FALSE(PngSize(c.bytes)) << c.what;
}

TEST_F(BuiltPictures, SpriteNamesShowOnlyWithTheLayoutSwitch) {
  Layout::Build(nlohmann::json::parse(kBareNames));
  auto names = [] {
    int n = 0;
    for (const DrawnText& t : Renderer::FrameTexts())
      if (t.spriteName) ++n;
    return n;
  };
  EXPECT_EQ(names(), 0) << "a normal run draws no sprite name";
  Image::ShowSpriteNames(true);
  EXPECT_EQ(names(), 1) << "the switch shows the one picture without art";
}

}  // namespace
