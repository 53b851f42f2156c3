// One drawn frame of a 500-node UI tree (panels of images and texts on a
// phone-sized screen), beside the floor: rasterising the very same draw list,
// prepared once, which is the drawing work the frame cannot avoid; the ratio
// follows the table. The difference is the tree walk, raycast-order sort and
// the components describing themselves. The same at a 540x960 window's size
// with one panel moved (drawn again where it changed only, beside both floors),
// and a window's frame when nothing changed (only the change check runs).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "RatioReporter.h"

namespace {

constexpr int kPanels = 50;  // each: a panel, 8 images and a text -> 500 nodes

void BuildTree() {
  engine::World::Reset();
  engine::Screen::SetResolution(1080, 1920);
  engine::GameObject* canvasGo = engine::GameObject::Create("Canvas", nullptr, true);
  canvasGo->AddComponent<engine::Canvas>();
  for (int p = 0; p < kPanels; ++p) {
    engine::GameObject* panel = engine::GameObject::Create("Panel" + std::to_string(p), canvasGo, true);
    auto* rt = panel->rectTransform();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->anchoredPosition = {static_cast<float>(20 + (p % 5) * 210), static_cast<float>(-20 - (p / 5) * 190)};
    rt->sizeDelta = {200, 180};
    panel->AddComponent<engine::Image>()->color = {0.2f, 0.3f, 0.4f, 0.9f};
    for (int i = 0; i < 8; ++i) {
      engine::GameObject* icon = engine::GameObject::Create("Icon", panel, true);
      auto* irt = icon->rectTransform();
      irt->anchorMin = irt->anchorMax = {0, 1};
      irt->pivot = {0, 1};
      irt->anchoredPosition = {static_cast<float>(5 + (i % 4) * 48), static_cast<float>(-5 - (i / 4) * 48)};
      irt->sizeDelta = {44, 44};
      auto* img = icon->AddComponent<engine::Image>();
      img->color = {0.9f, 0.5f + 0.05f * i, 0.2f, 1};
      if (i == 0) img->SetSprite(engine::Sprite::Flat("coin", {44, 44}));  // a labelled flat sprite
    }
    engine::GameObject* label = engine::GameObject::Create("Label", panel, true);
    auto* lrt = label->rectTransform();
    lrt->anchorMin = {0, 0};
    lrt->anchorMax = {1, 0};
    lrt->pivot = {0.5f, 0};
    lrt->sizeDelta = {-10, 60};
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 24;
    text->SetText("Level " + std::to_string(p + 1) + " <b>x3</b>");
  }
}

void BM_FloorRasteriseReadyDrawList(benchmark::State& state) {
  BuildTree();
  engine::DrawList list;
  engine::Renderer::BuildDrawList(list);
  engine::PixelImage out;
  for (auto _ : state) engine::Renderer::Rasterize(list, 1080, 1920, out);
  state.counters["commands"] = static_cast<double>(list.Commands().size());
  engine::World::Reset();
}
BENCHMARK(BM_FloorRasteriseReadyDrawList)->Unit(benchmark::kMillisecond);

void BM_DrawnFrameOf500NodeTree(benchmark::State& state) {
  BuildTree();
  engine::PixelImage out;
  engine::Renderer::DrawFrame(out);  // warms the glyph and texture caches
  for (auto _ : state) engine::Renderer::DrawFrame(out);
  engine::World::Reset();
}
BENCHMARK(BM_DrawnFrameOf500NodeTree)->Unit(benchmark::kMillisecond);

// The same at a 540x960 window's size: the floor rasterises the ready list,
// already scaled, at that size.
void BM_FloorRasteriseReadyDrawListAt540x960(benchmark::State& state) {
  BuildTree();
  engine::PixelImage out;
  engine::Renderer::DrawFrameAt(540, 960, out);  // the same caches as the frame's
  engine::DrawList list;
  engine::Renderer::BuildDrawList(list);
  for (engine::DrawCommand& cmd : list.Commands()) {
    if (cmd.clip) *cmd.clip = {cmd.clip->x / 2, cmd.clip->y / 2, cmd.clip->width / 2, cmd.clip->height / 2};
    for (engine::DrawVertex& v : cmd.vertices) v.position = {v.position.x / 2, v.position.y / 2};
    cmd.rect = {cmd.rect.x / 2, cmd.rect.y / 2, cmd.rect.width / 2, cmd.rect.height / 2};
    for (engine::TextRun& run : cmd.runs) run.size /= 2;
  }
  for (auto _ : state) engine::Renderer::Rasterize(list, 540, 960, out);
  engine::World::Reset();
}
BENCHMARK(BM_FloorRasteriseReadyDrawListAt540x960)->Unit(benchmark::kMillisecond);

// A window's frame in which one panel moved: the change check, the draw list,
// its comparison with the last frame's and rasterising the regions that
// changed at the window's size.
void BM_DrawnFrameAt540x960(benchmark::State& state) {
  BuildTree();
  engine::FramePainter painter;
  painter.Paint(540, 960);
  engine::RectTransform* moved = engine::GameObject::FindInScene("Canvas/Panel0")->rectTransform();
  int frame = 0;
  int64_t drawn = 0, partly = 0;
  for (auto _ : state) {
    moved->anchoredPosition.x = static_cast<float>(20 + (++frame & 7));
    drawn += painter.Paint(540, 960) == engine::FramePainter::Outcome::Drawn;
    partly += !painter.DrewWhole();
  }
  state.counters["drawn"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
  state.counters["partly"] = static_cast<double>(partly) / static_cast<double>(state.iterations());
  engine::World::Reset();
}
BENCHMARK(BM_DrawnFrameAt540x960)->Unit(benchmark::kMillisecond);

// The floor of that frame: rasterising the regions one panel's move damages
// (the panel's old and new place), with the ready list scaled to 540x960 and
// its commands' boxes known.
void BM_FloorRasteriseDamageAt540x960(benchmark::State& state) {
  BuildTree();
  engine::FramePainter painter;
  painter.Paint(540, 960);
  engine::GameObject::FindInScene("Canvas/Panel0")->rectTransform()->anchoredPosition.x += 1;
  painter.Paint(540, 960);
  const std::vector<engine::PixelBox> regions = painter.Damage();
  engine::DrawList list;
  engine::Renderer::BuildDrawListAt(540, 960, list);
  std::vector<engine::PixelBox> boxes;
  engine::Renderer::CommandBoxes(list, 540, 960, boxes);
  engine::PixelImage out = painter.Frame();
  for (auto _ : state) engine::Renderer::RasterizeRegions(list, boxes, regions, out);
  int64_t pixels = 0;
  for (const engine::PixelBox& r : regions) pixels += static_cast<int64_t>(r.w) * r.h;
  state.counters["pixels"] = static_cast<double>(pixels);
  engine::World::Reset();
}
BENCHMARK(BM_FloorRasteriseDamageAt540x960)->Unit(benchmark::kMillisecond);

// A window's frame in which nothing changed: only the change check runs.
void BM_UnchangedFrameAt540x960(benchmark::State& state) {
  BuildTree();
  engine::FramePainter painter;
  painter.Paint(540, 960);
  int64_t drawn = 0;
  for (auto _ : state) drawn += painter.Paint(540, 960) == engine::FramePainter::Outcome::Drawn;
  state.counters["drawn"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
  engine::World::Reset();
}
BENCHMARK(BM_UnchangedFrameAt540x960)->Unit(benchmark::kMicrosecond);

// The tree walk and description alone (what a frame costs beyond drawing).
void BM_DrawListOf500NodeTree(benchmark::State& state) {
  BuildTree();
  for (auto _ : state) {
    engine::DrawList list;
    engine::Renderer::BuildDrawList(list);
    benchmark::DoNotOptimize(list.Commands().data());
  }
  engine::World::Reset();
}
BENCHMARK(BM_DrawListOf500NodeTree)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return benchutil::RunWithRatios(
      argc, argv,
      {{"BM_DrawnFrameOf500NodeTree", "BM_FloorRasteriseReadyDrawList"},
       // The frame draws only what changed: its floor is rasterising that;
       // the whole picture's rasterising stays beside it for comparison.
       {"BM_DrawnFrameAt540x960", "BM_FloorRasteriseDamageAt540x960"},
       {"BM_DrawnFrameAt540x960", "BM_FloorRasteriseReadyDrawListAt540x960"}});
}
