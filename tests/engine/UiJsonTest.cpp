// Component fields read from layout entries: the fields picked in one pass
// over an entry are those a search for each finds, and the graphics read
// their values (kept where missing or of the wrong kind) from them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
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

}  // namespace
}  // namespace ui_json_test
