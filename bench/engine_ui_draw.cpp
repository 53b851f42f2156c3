// One drawn frame of a 500-node UI tree (panels of images and texts on a
// phone-sized screen), beside the floor: rasterising the very same draw list,
// prepared once, which is the drawing work the frame cannot avoid. The frame
// benchmark times the floor in the same run and reports the ratio as the
// counter "x_floor"; the difference is the tree walk, raycast-order sort and
// the components describing themselves.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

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

double FloorSecondsPerFrame(const engine::DrawList& list, int64_t frames) {
  engine::PixelImage out;
  const auto begin = std::chrono::steady_clock::now();
  for (int64_t i = 0; i < frames; ++i) engine::Renderer::Rasterize(list, 1080, 1920, out);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / frames;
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
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) engine::Renderer::DrawFrame(out);
  const double perFrame =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / state.iterations();
  engine::DrawList list;
  engine::Renderer::BuildDrawList(list);
  state.counters["x_floor"] = perFrame / FloorSecondsPerFrame(list, state.iterations());
  engine::World::Reset();
}
BENCHMARK(BM_DrawnFrameOf500NodeTree)->Unit(benchmark::kMillisecond);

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

BENCHMARK_MAIN();
