// The configuration tables as the loader reads them: a first configuration
// load over the shipped resources in which one file is replaced by the
// input (a downloaded resource, searched before the built-in ones), then a
// later run (the map sets again) and the lookups the game makes at start.
//
// Input: one byte choosing the file (kFiles), then the file's text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/BuildPaths.h"
#include "FuzzSupport.h"
#include "config/ConfigLoader.h"
#include "config/ConfigRecord.h"
#include "config/GameConfig.h"
#include "config/MapConfig.h"
#include "config/WorldConfig.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/RemoteConfig.h"
#include "storage/StorageCook.h"

namespace {

namespace fs = std::filesystem;

// Every configuration file the game ships.
constexpr const char* kFiles[] = {
    "Configs/CommonConfig/game.json",           "Configs/CommonConfig/moreguestbundle.json",
    "Configs/CommonConfig/contactus.json",      "Configs/CommonConfig/buyenergybundle.json",
    "Configs/CommonConfig/conflict.json",       "Configs/LocaleConfig/locale_en.json",
    "Configs/Map1Config/minimumdemandconfigs.json", "Configs/Map1Config/otherconfigs.json",
    "Configs/Map2Config/minimumdemandconfigs.json", "Configs/Map2Config/otherconfigs.json",
    "Configs/MapConfigHub/levelgroupconfig.json", "Configs/WorldConfig/world.json",
    "Configs/NPCConfig/npc.json",               "Configs/GalleryConfig/gallery.json",
    "Configs/GuideConfig/gameguide.json",       "Configs/IdleGuideConfig/idleguide.json",
    "Configs/UserGroup/level.json",             "Configs/UserGroup/ad.json",
    "Configs/WorldCheckConfig/worldcheck.json", "Configs/SpecialOfferConfig/specialoffer.json",
};
constexpr std::size_t kFileCount = sizeof(kFiles) / sizeof(kFiles[0]);

const fs::path& Root() {
  static const fs::path root = fs::temp_directory_path() / ("fuzz_config_tables_" + std::to_string(getpid()));
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Quiet();
  if (size < 1) return 0;
  const std::string_view text = fuzzsupport::Text(data + 1, size - 1);
  const fs::path file = Root() / kFiles[data[0] % kFileCount];

  engine::World::Reset();
  std::error_code ec;
  fs::remove_all(Root(), ec);
  fs::create_directories(file.parent_path(), ec);
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  engine::Resources::SetDownloadedRoot(Root());
  CorvaneKit::RemoteConfig::SetBackend(std::make_shared<CorvaneKit::StaticRemoteConfigBackend>());

  Corvane::ConfigLoader::Load(1);
  Corvane::ConfigLoader::Load(2);  // a world change: the map sets again
  (void)Corvane::ConfigLoader::LoadedTableCount();
  auto* game = Corvane::GameConfigManager::Instance();
  (void)game->FirstStartValues(1234);
  (void)game->GetRewardConfig(1);
  for (int world = 0; world < 3; ++world) (void)Corvane::MapConfigManager::Instance()->GetMapConfigSet(world);
  (void)Corvane::Config::ConfigIssues::Take();
  return 0;
}
