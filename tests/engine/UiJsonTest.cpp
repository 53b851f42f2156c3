// Component fields read from layout entries: the fields picked in one pass
// over an entry are those a search for each finds, the graphics read their
// values (kept where missing or of the wrong kind) from them, and colours read
// from every form as the plain digit rules give them; an enum field holding a
// number outside its range keeps its value and logs an error naming both.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiJson.h"
#include "support/engine/WorldTest.h"

namespace ui_json_test {
namespace {

using namespace engine;

class UiJsonTest : public testsupport::WorldTest {};

// Every key a graphic reads, one that no entry has, and one that differs from
// a real key only in its last letter.
constexpr std::array<std::string_view, 17> kKeys = {
    "color",          "raycastTarget", "material",   "shader", "type",     "fillMethod", "fillOrigin",
    "fillClockwise",  "preserveAspect", "fillAmount", "sprite", "text",     "kind",       "fontSize",
    "alignment",      "never-a-key",    "spritE"};

void ExpectPicksAsFinds(const nlohmann::json& v, std::size_t& objects) {
  const auto picked = uijson::Pick(v, kKeys);
  for (std::size_t i = 0; i < kKeys.size(); ++i) ASSERT_EQ(picked[i], uijson::Find(v, kKeys[i])) << kKeys[i];
  if (v.is_object()) ++objects;
  if (v.is_structured())
    for (const auto& item : v) ExpectPicksAsFinds(item, objects);
}

TEST_F(UiJsonTest, OnePassPicksWhatASearchPerFieldFindsInEveryResourceFile) {
  std::size_t objects = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(build_paths::ResourcesDir())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const auto document = nlohmann::json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(),
                                                nullptr, false);
    ExpectPicksAsFinds(document, objects);
    if (HasFailure()) return;
  }
  EXPECT_GT(objects, 1000u);
  for (const char* text : {R"({"color":1,"color ":2,"":3})", R"([{"sprite":"s"}])", "7", "null", R"("color")"}) {
    SCOPED_TRACE(text);
    ExpectPicksAsFinds(nlohmann::json::parse(text), objects);
  }
}

GameObject* BuildOne(const std::string& component) {
  return Layout::Build(nlohmann::json::parse(R"({"name":"G","rect":{"sizeDelta":[30,40]},"components":[)" +
                                             component + "]}"));
}

TEST_F(UiJsonTest, GraphicsReadTheirFieldsAndKeepTheRest) {
  {
    SCOPED_TRACE("every image field");
    GameObject* go = BuildOne(R"({"type":"Image","color":"#ff000080","raycastTarget":false,"material":"m",
        "shader":"s","fillMethod":1,"fillOrigin":2,"fillClockwise":false,"preserveAspect":true,"fillAmount":0.25,
        "sprite":"flat"})");
    ASSERT_NE(go, nullptr);
    auto* image = go->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->color.r, 1);
    EXPECT_FLOAT_EQ(image->color.g, 0);
    EXPECT_NEAR(image->color.a, 128 / 255.0, 1e-6);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(image->material, "m");
    EXPECT_EQ(image->shader, "s");
    EXPECT_EQ(image->type, ImageType::Simple);  // "type" names the class here: not a number
    EXPECT_EQ(image->fillMethod, FillMethod::Vertical);
    EXPECT_EQ(image->fillOrigin, 2);
    EXPECT_FALSE(image->fillClockwise);
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_EQ(image->SpriteName(), "flat");
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_FLOAT_EQ(image->sprite()->size.x, 30);  // a bare name: a flat sprite of the rectangle's size
    EXPECT_FLOAT_EQ(image->sprite()->size.y, 40);
  }
  {
    SCOPED_TRACE("the drawing type is \"imageType\", by name or number");
    const std::pair<const char*, ImageType> cases[] = {
        {R"("imageType":"Sliced")", ImageType::Sliced}, {R"("imageType":3)", ImageType::Filled},
        {R"("imageType":"Stretched")", ImageType::Simple}, {R"("imageType":7)", ImageType::Simple},
        {R"("fillAmount":1)", ImageType::Simple}};
    for (const auto& [field, expected] : cases) {
      SCOPED_TRACE(field);
      GameObject* go = BuildOne(std::string(R"({"type":"Image",)") + field + "}");
      ASSERT_NE(go, nullptr);
      ASSERT_NE(go->GetComponent<Image>(), nullptr);
      EXPECT_EQ(go->GetComponent<Image>()->type, expected);
    }
  }
  {
    SCOPED_TRACE("wrong kinds and ranges keep the defaults");
    GameObject* go = BuildOne(R"({"type":"Image","color":"red!","raycastTarget":0,"material":5,"fillMethod":9,
        "fillOrigin":1.5,"fillClockwise":"no","fillAmount":-3,"sprite":""})");
    ASSERT_NE(go, nullptr);
    auto* image = go->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->color.g, 1);
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_EQ(image->material, "");
    EXPECT_EQ(image->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(image->fillOrigin, 0);
    EXPECT_TRUE(image->fillClockwise);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0);  // clamped
    EXPECT_EQ(image->sprite(), nullptr);
  }
  {
    SCOPED_TRACE("text");
    GameObject* go = BuildOne(R"({"type":"Text","text":"hi","kind":1,"fontSize":22.5,"alignment":4,
        "richText":false,"bold":true,"wrap":true,"color":[0,0.5,1]})");
    ASSERT_NE(go, nullptr);
    auto* text = go->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "hi");
    EXPECT_EQ(text->kind, TextKind::DistanceField);
    EXPECT_FLOAT_EQ(text->fontSize, 22.5f);
    EXPECT_EQ(static_cast<int>(text->alignment), 4);
    EXPECT_FALSE(text->richText);
    EXPECT_TRUE(text->bold);
    EXPECT_TRUE(text->wrap);
    EXPECT_FLOAT_EQ(text->color.g, 0.5f);
    EXPECT_FLOAT_EQ(text->color.a, 1);
  }
}

// A flat sprite takes the rectangle's size as it is when the image is read,
// whether the rectangle spans a fixed size or stretches with its parent (and
// a zero width keeps the sign the sum gives it).
TEST_F(UiJsonTest, AFlatSpriteTakesTheRectanglesSizeWhetherFixedOrStretched) {
  struct Case {
    const char* rect;
    Vector2 size;
  };
  const Case cases[] = {
      {R"("sizeDelta":[30,40])", {30, 40}},
      {R"("anchorMin":[0.2,0.7],"anchorMax":[0.2,0.7],"sizeDelta":[-5,12])", {-5, 12}},
      {R"("anchorMin":[0,0.5],"anchorMax":[1,0.5],"sizeDelta":[-20,40])", {180, 40}},
      {R"("anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0])", {200, 100}},
      {R"("anchorMin":[0.5,0],"anchorMax":[0.5,0.5],"sizeDelta":[10,0])", {10, 50}},
      {R"("sizeDelta":[0,-0.0])", {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rect);
    GameObject* go = Layout::Build(nlohmann::json::parse(
        std::string(R"({"name":"P","rect":{"sizeDelta":[200,100]},"children":[{"name":"C","rect":{)") + c.rect +
        R"(},"components":[{"type":"Image","sprite":"flat"}]}]})"));
    ASSERT_NE(go, nullptr);
    GameObject* child = go->Find("C");
    ASSERT_NE(child, nullptr);
    const Image* image = child->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite(), nullptr);
    const Vector2 size = image->sprite()->size;
    EXPECT_FLOAT_EQ(size.x, c.size.x);
    EXPECT_FLOAT_EQ(size.y, c.size.y);
    const Vector2 asked = child->rectTransform()->Size();
    EXPECT_EQ(std::signbit(size.x), std::signbit(asked.x));
    EXPECT_EQ(std::signbit(size.y), std::signbit(asked.y));
    EXPECT_EQ(size, asked);
  }
}

// Each character's digit value by the plain rules (no table), for comparing.
int DigitByRanges(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Every one of the 256 characters in a high, a low and an alpha digit's
// place: a colour parses exactly when the character is a hex digit, to the
// channel the plain rules give, and anything else leaves the fallback white.
TEST_F(UiJsonTest, EveryCharacterIsAHexDigitExactlyWhenThePlainRulesSaySo) {
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    const int digit = DigitByRanges(c);
    SCOPED_TRACE(code);
    struct Place {
      std::string text;
      float Color::*channel;
      float expected;
    };
    const Place places[] = {
        {std::string("#") + c + "00000", &Color::r, static_cast<float>(digit * 16) / 255.f},
        {std::string("#000") + c + "00", &Color::g, static_cast<float>(digit) / 255.f},
        {std::string("#000000a") + c, &Color::a, static_cast<float>(10 * 16 + digit) / 255.f},
    };
    for (const Place& place : places) {
      bool ok = true;
      const Color read = Color::FromHex(place.text, &ok);
      EXPECT_EQ(ok, digit >= 0) << place.text;
      if (digit >= 0) {
        EXPECT_EQ(read.*place.channel, place.expected) << place.text;
      } else {
        EXPECT_EQ(read, Color::White()) << place.text;
      }
    }
  }
}

// A colour field in each form it may take: hex with and without alpha or '#',
// either case, and arrays of three or four numbers are read; short forms,
// stray characters, wrong lengths and other kinds keep the value there was.
TEST_F(UiJsonTest, ColourFieldsReadEveryFormAndKeepTheValueOnAnyOther) {
  constexpr Color kBefore{0.1f, 0.2f, 0.3f, 0.4f};
  struct Case {
    const char* field;
    Color expected;
  };
  const Case cases[] = {
      {R"("#ff000080")", {1, 0, 0, 128 / 255.f}},
      {R"("#00FF7f")", {0, 1, 127 / 255.f, 1}},
      {R"("aBcDeF")", {0xab / 255.f, 0xcd / 255.f, 0xef / 255.f, 1}},
      {R"("#12345678")", {0x12 / 255.f, 0x34 / 255.f, 0x56 / 255.f, 0x78 / 255.f}},
      {R"("#000000")", {0, 0, 0, 1}},
      {R"([0, 0.5, 1])", {0, 0.5f, 1, 1}},
      {R"([0.25, 1, 0, 0.75])", {0.25f, 1, 0, 0.75f}},
      {R"([1, 2, 3])", {1, 2, 3, 1}},  // not clamped: the numbers as given
      {R"("#fff")", kBefore},
      {R"("#ffff")", kBefore},
      {R"("##ff0000")", kBefore},
      {R"("#ff00zz")", kBefore},
      {R"("#ff0000 ")", kBefore},
      {R"("#ff00000")", kBefore},
      {R"("#ff0000800")", kBefore},
      {R"("#ff\u00e900")", kBefore},  // six bytes, two of them not ASCII
      {R"("")", kBefore},
      {R"("#")", kBefore},
      {R"("red")", kBefore},
      {R"([1, 0])", kBefore},
      {R"([1, 0, 0, 1, 1])", kBefore},
      {R"([1, "0", 0])", kBefore},
      {R"(16711680)", kBefore},
      {R"(null)", kBefore},
      {R"({"r": 1})", kBefore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const nlohmann::json field = nlohmann::json::parse(c.field);
    Color read = kBefore;
    uijson::Read(&field, read);
    EXPECT_EQ(read, c.expected);
    nlohmann::json entry = nlohmann::json::object();
    entry["color"] = field;
    Color keyed = kBefore;
    uijson::Read(entry, "color", keyed);
    EXPECT_EQ(keyed, c.expected);
  }
  Color absent = kBefore;
  uijson::Read(nullptr, absent);
  EXPECT_EQ(absent, kBefore);
}

// An image finds its graphic fields in the same pass as its own; a raw image
// and a text read them through the graphic's own reading. Built from one
// entry (and twice from one kept layout), all agree field by field.
TEST_F(UiJsonTest, AnImageReadsTheGraphicsFieldsAsEveryOtherGraphicDoes) {
  const char* const entries[] = {
      R"("color":"#336699cc","raycastTarget":false,"material":"grey-m","shader":"s")",
      R"("color":[0.5,0.25,0.125],"material":"","shader":"UI/Default")",
      R"("color":"#12","raycastTarget":"no","material":7,"shader":null)",
      R"("sprite":"flat","enabled":false,"colour":"#000000","Color":"#000000")",
      R"("fillAmount":0.5,"color":"#FFFFFF00")",
      "",
  };
  for (const char* entry : entries) {
    SCOPED_TRACE(entry);
    const std::string sep = *entry ? "," : "";
    const std::string text = std::string(R"({"name":"P","rect":{},"children":[)") +
                             R"({"name":"I","rect":{},"components":[{"type":"Image")" + sep + entry + "}]}," +
                             R"({"name":"R","rect":{},"components":[{"type":"RawImage")" + sep + entry + "}]}," +
                             R"({"name":"T","rect":{},"components":[{"type":"Text")" + sep + entry + "}]}]}";
    const auto kept = LayoutTemplate::Parse(text);
    ASSERT_NE(kept, nullptr);
    GameObject* trees[] = {Layout::Build(nlohmann::json::parse(text)), kept->Build(), kept->Build()};
    for (GameObject* tree : trees) ASSERT_NE(tree, nullptr);
    const Graphic* first = trees[0]->Find("R")->GetComponent<RawImage>();
    ASSERT_NE(first, nullptr);
    for (GameObject* tree : trees)
      for (const char* name : {"I", "R", "T"}) {
        SCOPED_TRACE(name);
        const Graphic* g = tree->Find(name)->GetComponent<Graphic>();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->color, first->color);
        EXPECT_EQ(g->raycastTarget, first->raycastTarget);
        EXPECT_EQ(g->material, first->material);
        EXPECT_EQ(g->shader, first->shader);
      }
  }
}

// "sprite" names an atlas up to its last colon and the sprite after it; a
// name without a colon is a flat sprite of that name. The atlases asked for
// are handed out by a stand-in, which notes each path.
TEST_F(UiJsonTest, ASpritesAtlasPathEndsAtTheLastColon) {
  struct Case {
    const char* field;
    const char* atlas;  // null: a flat sprite, no atlas asked for
    const char* sprite;
  };
  const Case cases[] = {
      {"Sprites/One:red", "Sprites/One", "red"},
      {"Sprites/Two:a:red", "Sprites/Two:a", "red"},
      {"Sprites/Three::red", "Sprites/Three:", "red"},
      {"a-long-bare-name-of-a-flat-sprite", nullptr, "a-long-bare-name-of-a-flat-sprite"},
      {"flat", nullptr, "flat"},
  };
  std::vector<std::string> asked;
  SpriteAtlas::ClearCache();
  SpriteAtlas::SetMissingAtlasHandler([&asked](std::string_view path) {
    asked.emplace_back(path);
    return SpriteAtlas::FromJson(nlohmann::json::parse(R"({"sprites":[{"name":"red","size":[3,4]}]})"),
                                 std::string(path));
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    asked.clear();
    GameObject* go = BuildOne(std::string(R"({"type":"Image","sprite":")") + c.field + R"("})");
    ASSERT_NE(go, nullptr);
    const Image* image = go->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->SpriteName(), c.sprite);
    if (c.atlas) {
      EXPECT_EQ(asked, std::vector<std::string>{c.atlas});
    } else {
      EXPECT_TRUE(asked.empty());
    }
  }
  SpriteAtlas::SetMissingAtlasHandler({});
  SpriteAtlas::ClearCache();
}

// An enum number outside the field's range keeps the default and logs one
// error naming the field and the number; in range or not a number, nothing is
// logged (a string under "type" is the component's kind, not a bad value).
TEST_F(UiJsonTest, AnEnumNumberOutOfRangeKeepsTheDefaultAndLogsTheFieldAndTheNumber) {
  // The fitter's Fit() hides its enum's name.
  using Fit = enum ContentSizeFitter::Fit;
  struct Case {
    const char* component;
    const char* error;  // null: no error
    Fit horizontal, vertical;
  };
  const Case cases[] = {
      {R"({"type":"ContentSizeFitter","horizontalFit":1,"verticalFit":0})", nullptr, Fit::PreferredSize,
       Fit::Unconstrained},
      {R"({"type":"ContentSizeFitter","verticalFit":2})", R"(layout field "verticalFit" holds 2, outside 0..1)",
       Fit::Unconstrained, Fit::Unconstrained},
      {R"({"type":"ContentSizeFitter","horizontalFit":-1,"verticalFit":1})",
       R"(layout field "horizontalFit" holds -1, outside 0..1)", Fit::Unconstrained, Fit::PreferredSize},
      {R"({"type":"ContentSizeFitter","horizontalFit":4294967296})",
       R"(layout field "horizontalFit" holds 4294967296, outside 0..1)", Fit::Unconstrained, Fit::Unconstrained},
      {R"({"type":"ContentSizeFitter","horizontalFit":"PreferredSize","verticalFit":1.0})", nullptr,
       Fit::Unconstrained, Fit::Unconstrained},
  };
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(log);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    log->entries.clear();
    GameObject* go = BuildOne(c.component);
    ASSERT_NE(go, nullptr);
    const auto* fitter = go->GetComponent<ContentSizeFitter>();
    ASSERT_NE(fitter, nullptr);
    EXPECT_EQ(fitter->horizontalFit, c.horizontal);
    EXPECT_EQ(fitter->verticalFit, c.vertical);
    if (!c.error) {
      EXPECT_TRUE(log->entries.empty());
      continue;
    }
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].first, LogType::Error);
    EXPECT_NE(log->entries[0].second.find(c.error), std::string::npos) << log->entries[0].second;
  }
  {
    SCOPED_TRACE("a field picked in one pass is named too");
    log->entries.clear();
    GameObject* go = BuildOne(R"({"type":"Text","text":"t","alignment":9,"kind":1})");
    ASSERT_NE(go, nullptr);
    const auto* text = go->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(static_cast<int>(text->kind), 1);
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_NE(log->entries[0].second.find(R"(layout field "alignment" holds 9, outside 0..8)"), std::string::npos)
        << log->entries[0].second;
  }
  Debug::SetHandler(nullptr);
}

}  // namespace
}  // namespace ui_json_test
