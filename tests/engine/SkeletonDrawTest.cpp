// A skeleton figure on a UI node draws what its slots show at their bones,
// scaled to the node, and follows skin changes; data that names bones wrongly
// is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "UiTestSupport.h"
#include "engine/Log.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace {

using namespace uitest;
using nlohmann::json;

const char* kChef = R"({
  "name": "chef", "size": [200, 200],
  "animations": [ { "name": "idle", "duration": 1 } ],
  "skins": [ "default", { "name": "Normal", "attachments": { "hat": "hat_a" } },
             { "name": "Bare", "attachments": { "hat": "" } } ],
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "y": -20 },
             { "name": "head", "parent": "body", "x": 10, "y": 80 } ],
  "slots": [ { "name": "body", "bone": "body", "attachment": "body_a" },
             { "name": "hat", "bone": "head", "attachment": "hat_b" },
             { "name": "voice", "attachment": "none" } ],
  "attachments": { "body_a": { "x": 0, "y": 0, "width": 160, "height": 160 },
                   "hat_a": { "x": 0, "y": 20, "width": 60, "height": 40 },
                   "hat_b": { "x": -10, "y": 0, "width": 80, "height": 20 } } })";

// The screen rectangles of the plain quads the frame draws.
std::vector<Rect> Quads() {
  DrawList list;
  Renderer::BuildDrawList(list);
  std::vector<Rect> out;
  for (const auto& c : list.Commands()) {
    if (c.kind != DrawCommand::Kind::Mesh || c.vertices.empty()) continue;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : c.vertices) {
      x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
      x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    out.push_back(Rect{x0, y0, x1 - x0, y1 - y0});
  }
  return out;
}

bool Has(const std::vector<Rect>& quads, Rect want) {
  return std::any_of(quads.begin(), quads.end(), [&](const Rect& r) {
    return std::abs(r.x - want.x) < 0.5f && std::abs(r.y - want.y) < 0.5f && std::abs(r.width - want.width) < 0.5f &&
           std::abs(r.height - want.height) < 0.5f;
  });
}

class SkeletonDraw : public UiTest {};

TEST_F(SkeletonDraw, AttachmentsDrawAtTheirBonesScaledToTheNodeAndFollowTheSkin) {
  GameObject* canvas = MakeCanvas("Canvas")->gameObject();
  // Half the figure's own size: everything scales by 0.5 about the node's centre (200, 150).
  GameObject* node = MakeRect("Chef", canvas, Centered({0, 0}, {100, 120}));
  auto* figure = node->AddComponent<SkeletonFigure>();
  figure->SetData(SkeletonModel::Parse(json::parse(kChef), "chef"));
  figure->skin = "default";
  figure->firstAnimation = "idle";
  ASSERT_TRUE(figure->Rebuild());
  Step();

  auto quads = Quads();
  EXPECT_TRUE(Has(quads, Rect{200 - 40, 150 - 10 - 40, 80, 80})) << "the body at its bone";
  // The head sits at (10, 60) in figure units, the hat 10 to its left: (0, 60) -> (200, 180).
  EXPECT_TRUE(Has(quads, Rect{200 - 20, 180 - 5, 40, 10})) << "the set-up hat at the head";
  EXPECT_EQ(figure->PieceOf("voice"), nullptr) << "a slot on no bone draws nothing";
  ASSERT_NE(figure->PieceOf("hat"), nullptr);
  EXPECT_FALSE(figure->PieceOf("hat")->GetComponent<Image>()->raycastTarget) << "pictures take no taps";

  // A skin's attachment replaces the set-up one once the slots are reset.
  figure->Rig()->ChooseSkin("Normal");
  figure->Rig()->ResetToSetUpPose();
  Step();
  quads = Quads();
  EXPECT_TRUE(Has(quads, Rect{205 - 15, 190 - 10, 30, 20})) << "the skin's hat, 20 above the head";
  EXPECT_FALSE(Has(quads, Rect{200 - 20, 180 - 5, 40, 10}));

  // A slot the skin empties hides its picture.
  figure->Rig()->ChooseSkin("Bare");
  figure->Rig()->ResetToSetUpPose();
  Step();
  EXPECT_FALSE(figure->PieceOf("hat")->ActiveSelf());
  EXPECT_EQ(Quads().size(), 1u);

  // The node grows: the figure is placed again at the new scale.
  node->rectTransform()->sizeDelta = Vector2{200, 400};
  Step();
  EXPECT_TRUE(Has(Quads(), Rect{200 - 80, 150 - 20 - 80, 160, 160}));
}

TEST_F(SkeletonDraw, BadBonesAndAttachmentsAreRefusedWithAReason) {
  auto capture = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(capture);
  const char* bad[] = {
      R"({"animations": [], "bones": [ { "name": "a", "parent": "b" }, { "name": "b" } ]})",
      R"({"animations": [], "bones": [ { "name": "a", "x": "left" } ]})",
      R"({"animations": [], "slots": [ { "name": "hat", "bone": "head" } ]})",
      R"({"animations": [], "attachments": { "hat": { "width": 0, "height": 10 } }})",
      R"({"animations": [], "size": [0, 10]})",
  };
  for (const char* text : bad) EXPECT_EQ(SkeletonModel::Parse(json::parse(text), "bad"), nullptr) << text;
  Debug::SetHandler(nullptr);
  EXPECT_TRUE(capture->Contains("no earlier bone"));
  EXPECT_TRUE(capture->Contains("no bone \"head\""));
  EXPECT_TRUE(capture->Contains("needs a place and a size"));
}

}  // namespace
