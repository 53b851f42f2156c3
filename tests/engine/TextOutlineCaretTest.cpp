// The distance-field text's outline and the input field's caret, seen in the
// draw list and in the drawn pixels; time comes from the frame step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "engine/Layout.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/InputField.h"

namespace {

using namespace uitest;

class TextOutlineCaret : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Screen::SetResolution(200, 100);
  }
  static const DrawCommand* TextCommand(const DrawList& list) {
    for (const auto& c : list.Commands())
      if (c.kind == DrawCommand::Kind::Text) return &c;
    return nullptr;
  }
  // Pixels of the frame whose colour is near `want`.
  static int Count(Color32 want) {
    PixelImage img;
    EXPECT_TRUE(Screen::CaptureFrame(img));
    int n = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const uint8_t* p = img.At(x, y);
        if (std::abs(p[0] - want.r) < 40 && std::abs(p[1] - want.g) < 40 && std::abs(p[2] - want.b) < 40) ++n;
      }
    return n;
  }
};

TEST_F(TextOutlineCaret, DistanceFieldTextsDrawTheirLayoutOutlineAndPlainOnesDoNot) {
  // A canvas at twice the layout's scale: the outline's width scales with it.
  const char* layout = R"({
    "name": "Screen", "rect": {}, "components": [ {"type": "Canvas"}, {"type": "CanvasScaler", "mode": 1,
                                                  "referenceResolution": [100, 50]} ],
    "children": [
      { "name": "Back", "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "sizeDelta": [0,0]},
        "components": [ {"type": "Image", "color": "#000000"} ] },
      { "name": "Title", "rect": {"sizeDelta": [90, 40]},
        "components": [ {"type": "Text", "text": "HOT", "fontSize": 30, "bold": true, "alignment": 4,
                         "color": "#FFFFFF", "kind": 1, "outlineColor": "#FF0000FF", "outlineWidth": 1.5} ] } ] })";
  GameObject* screen = Layout::Build(nlohmann::json::parse(layout));
  ASSERT_NE(screen, nullptr);
  Step();
  Text* title = screen->Find("Title")->GetComponent<Text>();
  ASSERT_EQ(title->kind, TextKind::DistanceField);

  DrawList list;
  Renderer::BuildDrawList(list);
  const DrawCommand* cmd = TextCommand(list);
  ASSERT_NE(cmd, nullptr);
  EXPECT_NEAR(cmd->outlineWidth, 3, 1e-3) << "layout units times the canvas scale";
  EXPECT_EQ(cmd->outlineColor, (Color{1, 0, 0, 1}));
  const int red = Count({255, 0, 0, 255});
  const int white = Count({255, 255, 255, 255});
  EXPECT_GT(red, 60) << "a ring of the outline's colour around the glyphs";
  EXPECT_GT(white, 60) << "the glyphs stay on top in their own colour";

  // Faded with its canvas group, the outline fades too; the plain kind draws none.
  screen->AddComponent<CanvasGroup>()->alpha = 0.5f;
  list.Clear();
  Renderer::BuildDrawList(list);
  EXPECT_NEAR(TextCommand(list)->outlineColor.a, 0.5f, 1e-4);
  title->kind = TextKind::Plain;
  screen->GetComponent<CanvasGroup>()->alpha = 1;
  list.Clear();
  Renderer::BuildDrawList(list);
  EXPECT_EQ(TextCommand(list)->outlineWidth, 0);
  EXPECT_EQ(Count({255, 0, 0, 255}), 0);
}

TEST_F(TextOutlineCaret, TheCaretStandsAtTheEndOfTheTextAndBlinksWithTheFrameTime) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* box = MakeRect("Name", canvas->gameObject(), Centered({0, 0}, {160, 40}));
  box->AddComponent<Image>()->color = Color{0.1f, 0.1f, 0.1f};
  auto* field = box->AddComponent<InputField>();
  Text* label = MakeRect("Text", box, Stretch({10, 5}))->AddComponent<Text>();
  label->fontSize = 20;
  label->alignment = TextAnchor::MiddleLeft;
  label->color = Color{0, 1, 0};
  label->raycastTarget = false;
  field->textComponent = label;
  field->SetText("ab");
  Step();

  auto caret = [&]() -> std::optional<Rect> {
    DrawList list;
    Renderer::BuildDrawList(list);
    for (const auto& c : list.Commands())
      if (c.kind == DrawCommand::Kind::Mesh && c.vertices.size() == 4 && c.color == Color(0, 1, 0)) {
        const float x0 = std::min({c.vertices[0].position.x, c.vertices[2].position.x});
        const float x1 = std::max({c.vertices[0].position.x, c.vertices[2].position.x});
        const float y0 = std::min({c.vertices[0].position.y, c.vertices[2].position.y});
        const float y1 = std::max({c.vertices[0].position.y, c.vertices[2].position.y});
        return Rect{x0, y0, x1 - x0, y1 - y0};
      }
    return std::nullopt;
  };
  EXPECT_FALSE(caret()) << "no caret before the field has the focus";

  Tap({100, 50});
  auto at = caret();
  ASSERT_TRUE(at) << "focused: the caret shows at once";
  const float textEnd = 100 - 80 + 10 + MeasureText(label->Runs()).x;
  EXPECT_NEAR(at->x, textEnd, 0.5f);
  EXPECT_NEAR(at->width, 2, 1e-3);
  EXPECT_NEAR(at->center().y, 50, 0.5f);

  // Blinking at 0.85 a second: on for the first half of each 1/0.85 s, off for the second.
  struct Case {
    int frames;  // of 0.1 s
    bool shown;
  };
  for (const Case c : {Case{4, true}, Case{3, false}, Case{4, false}, Case{2, true}}) {
    Step(c.frames, 0.1);
    EXPECT_EQ(caret().has_value(), c.shown) << c.frames;
  }

  // Typing moves it to the new end and shows it at once, even in the off half.
  Step(5, 0.1);
  ASSERT_FALSE(caret());
  Input::InjectText("cd");
  Step(1, 0.1);
  at = caret();
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, 100 - 80 + 10 + MeasureText(label->Runs()).x, 0.5f);
  EXPECT_GT(at->x, textEnd + 5);

  // Return ends editing and takes the caret away.
  Input::InjectKey(KeyCode::Return, true);
  Step(1, 0.1);
  Input::InjectKey(KeyCode::Return, false);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(caret());
}

}  // namespace
