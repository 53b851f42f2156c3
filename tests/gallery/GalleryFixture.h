#pragma once
// Fixture of the gallery tests: the level boot (save, analytics, the shipped
// configuration with the sample gallery sheets), world 1 entered (restaurant
// 101 unlocked, 102 locked), the gallery model started, a recorder of the
// gallery's bus events and a seeded draw generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DebrisModel.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/GalleryUtils.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"

namespace gallerytest {

using namespace Corvane;
using GT = Config::Gallery::GalleryType;
using CT = Config::Gallery::GalleryCardType;
using Debris = DebrisModel::GalleryDebrisType;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageGallery;

class GalleryFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(0);
    ClientMgr::Instance()->ReadStorage();
    ClientMgr::Instance()->EnterWorld(1);
    Model()->Init();
    GalleryUtils::SeedRandom(12345);
    // Each drawn pack seeds from the clock: a clock that moves on by a fixed
    // step keeps the packs apart and the run repeatable.
    GalleryUtils::SetLocalClock([t = std::make_shared<std::int64_t>(1798761600LL * 1000000)] { return *t += 7919; });
    for (const char* name : {"GALLERY_GET_NEW_CARD", "GALLERY_CARD_VISITED", "GALLERY_GET_REWARDS",
                             "GALLERY_AUTO_GET_REWARDS", "ADD_LOTTERY", "DEBRIS_CHANGED"})
      EventDispatcher::Instance()->AddEventListener(name, [this](BaseEvent& e) { heard.push_back(e.type); });
  }

  static GalleryModelManager* Model() { return GalleryModelManager::Instance(); }
  static GalleryConfigManager* Configs() { return GalleryConfigManager::Instance(); }
  static StorageCook& Cook() {
    return CorvaneKit::Storage::StorageManager::Instance()->GetStorage<StorageCook>();
  }
  static StorageGallery& Save() { return Cook().Gallery.Get(); }
  static void SetCoins(int n) { CoinModel::Instance()->SetCoin(n, false); }
  // The sample cards of a room and kind, in file order.
  static std::vector<int> Cards(GT type, int room, CT kind) {
    std::vector<int> ids;
    for (const auto& c : Configs()->CardConfigs)
      if (c->GalleryType() == type && c->GalleryMapRoom() == room && c->GalleryCardType() == kind)
        ids.push_back(c->CardId());
    return ids;
  }
  // Delivers the bus's queued events.
  void Deliver() { Step(); }
  std::vector<std::string> Heard(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& h : heard)
      if (h == name) out.push_back(h);
    return out;
  }

  std::vector<std::string> heard;
};

}  // namespace gallerytest
