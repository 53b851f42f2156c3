// Map 1's desk, made by the item pool, drawn through the engine's renderer:
// the frame is not blank and the desk's pieces sit where the layout puts them.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/BuildPaths.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Color.h"
#include "config/MapConfig.h"
#include "level/core/LevelCollection.h"
#include "level/desk/DeskController.h"
#include "level/pool/GameItemPool.h"
#include "support/engine/WorldTest.h"

namespace desk_layout_render_test {

namespace {

using engine::GameObject;
using EventType = CorvaneKit::Storage::EActivityType;

struct Rgb {
  int r, g, b;
};

class DeskLayoutRender : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    // Half the layout's 1080 x 1920 reference size: one screen pixel per two layout units.
    engine::Screen::SetResolution(540, 960);
  }
  // The pixel under a point of the desk layout (origin at the screen centre, y up).
  static Rgb At(const engine::PixelImage& img, float layoutX, float layoutY) {
    const int x = static_cast<int>((540 + layoutX) / 2);
    const int y = static_cast<int>((960 + layoutY) / 2);
    const uint8_t* p = img.At(x, img.height - 1 - y);
    return {p[0], p[1], p[2]};
  }
  static void ExpectNear(Rgb got, Rgb want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 3) << what;
    EXPECT_NEAR(got.g, want.g, 3) << what;
    EXPECT_NEAR(got.b, want.b, 3) << what;
  }
};

TEST_F(DeskLayoutRender, TheDeskOfMapOneDrawsItsPiecesInPlace) {
  auto* pool = Corvane::GameItemPool::Instance();
  pool->TryInit();
  pool->PreloadGameScene(1, static_cast<EventType>(0));
  ASSERT_NE(pool->DeskObject(), nullptr);
  Step(2);

  engine::PixelImage img;
  ASSERT_TRUE(engine::Screen::CaptureFrame(img));
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 960);

  // Not blank: many different colours across the frame.
  std::set<uint32_t> colours;
  for (int y = 0; y < img.height; y += 8)
    for (int x = 0; x < img.width; x += 8) {
      const uint8_t* p = img.At(x, y);
      colours.insert((uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]);
    }
  EXPECT_GT(colours.size(), 10u);

  // Each piece is sampled off its centre, away from the name label drawn there.
  ExpectNear(At(img, -430, -330), {0x5D, 0x40, 0x37}, "the grill, level 0");
  ExpectNear(At(img, 190, -330), {0xB7, 0x1C, 0x1C}, "the cola machine, level 0");
  ExpectNear(At(img, -430, -610), {0xEC, 0xEF, 0xF1}, "plate 1");
  ExpectNear(At(img, 100, -610), {0xEC, 0xEF, 0xF1}, "plate 3's neighbour, plate 2");
  ExpectNear(At(img, -330, -800), {0xF9, 0xA8, 0x25}, "the bun in its spot");
  ExpectNear(At(img, -430, -850), {0xA1, 0x88, 0x7F}, "the bun spot's frame");
  ExpectNear(At(img, 480, -850), {0x45, 0x5A, 0x64}, "the dustbin");
  ExpectNear(At(img, -200, 700), {0xC6, 0x28, 0x28}, "the sign");
  ExpectNear(At(img, 0, 150), {0xE8, 0xCF, 0xA0}, "the floor between the seats");
  ExpectNear(At(img, 0, -120), {0x8D, 0x5A, 0x34}, "the counter");
  // Seats are translucent over the floor: neither floor nor their own colour.
  const Rgb seat = At(img, -390, 330);
  EXPECT_FALSE(seat.r == 0xE8 && seat.g == 0xCF && seat.b == 0xA0) << "seat 1 shows";
  // The tap areas are invisible.
  const Rgb tapArea = At(img, -280, -130);
  ExpectNear(tapArea, {0x5D, 0x40, 0x37}, "the grill under its tap area");

  // The frame is kept for a look by eye.
  engine::Screen::CaptureToFile(engine::Application::PersistentDataPath() / "map1_desk.png");
}

TEST_F(DeskLayoutRender, ABoundDeskShowsOnlyThePartsTheLevelHasUnlocked) {
  auto* pool = Corvane::GameItemPool::Instance();
  pool->TryInit();
  pool->PreloadGameScene(1, static_cast<EventType>(0));
  Corvane::DeskController* desk = pool->GetDeskController();
  ASSERT_NE(desk, nullptr);
  // The first level of map 1: a grill, two plates and the bun spot; the cola
  // machine, the third plate and the other spots open later.
  Corvane::LevelCollection level(1011, {}, {}, 0, static_cast<EventType>(0), false);
  level.MapId = 1;
  level.MapConfigSet = Corvane::MapConfigSet();
  level.MapConfigSet.InitMinimumDemandConfigs(1);
  level.DeskCtr = desk;
  desk->Init(&level);
  pool->PreloadGame(&level);
  EXPECT_EQ(pool->FlyFoodRoot.Get(), desk->FlyFoodRoot->gameObject());
  Step(2);

  engine::PixelImage img;
  ASSERT_TRUE(engine::Screen::CaptureFrame(img));
  ExpectNear(At(img, -430, -330), {0x5D, 0x40, 0x37}, "the grill");
  ExpectNear(At(img, -430, -610), {0xEC, 0xEF, 0xF1}, "plate 1");
  ExpectNear(At(img, -430, -850), {0xA1, 0x88, 0x7F}, "the bun spot");
  ExpectNear(At(img, 190, -330), {0x8D, 0x5A, 0x34}, "no cola machine yet: the counter shows");
  ExpectNear(At(img, 400, -610), {0x8D, 0x5A, 0x34}, "no third plate yet");
  pool->ReleaseGameScene();
  Step();
}

}  // namespace

}  // namespace desk_layout_render_test
