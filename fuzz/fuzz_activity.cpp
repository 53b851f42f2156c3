// Live events from outside: the server's event list as the event model
// applies it (entries, their bundle entry names, the markers written in the
// download folder), an event's configuration text as its shared tables read
// it, and an event bundle's archive as the bundle reader opens it.
//
// Input: one byte choosing what the bytes are, then the bytes.
//   0  an SGetResActivities reply (protocol buffer wire form)
//   1  an event's configuration text
//   2  an asset bundle archive
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <google/protobuf/stubs/logging.h>

#include "FuzzSupport.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/config/ActivityConfigManager.h"
#include "assets/AssetBundleFile.h"
#include "engine/World.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace {

namespace P = CorvaneKit::Network::API::Protocol;

void ApplyList(std::string_view bytes) {
  P::SGetResActivities reply;
  if (!reply.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return;
  engine::World::Reset();
  using namespace CorvaneKit::Storage;
  StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
  Corvane::ActivityModel& model = *Corvane::ActivityModel::Instance();
  model.ParseActivityServerData(reply);
  // Every bundle entry the list named, as a finished download would mark it.
  for (const auto& [id, entries] : model.m_ActivityResDict) {
    for (const std::string& entry : entries)
      if (model.IsFileNeedDownload(entry)) model.DownLoadPost(entry);
    (void)model.IsActivityDownloadAllRes(id);
  }
  model.CheckActivityResState();
  // The same list again changes nothing; the models follow server time.
  model.ParseActivityServerData(reply);
  engine::World::Step(1.0 / 60);
}

void ReadConfig(std::string_view bytes) {
  Corvane::ActivityConfigManager config;
  try {
    config.InitConfigs(std::string(bytes));
  } catch (const Corvane::ActivityConfigError&) {
    return;  // the text is not an object: refused, nothing changed
  }
  config.CheckAndSetAllConfigs(1);
  (void)config.GetActivityLevelProbabilityConfigById(1011);
  // A second read first takes out what the first one added.
  try {
    config.InitConfigs(std::string(bytes));
  } catch (const Corvane::ActivityConfigError&) {
  }
}

void ReadBundle(std::string_view bytes) {
  const std::span<const std::uint8_t> file(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  std::string error;
  (void)CorvaneKit::Asset::AssetBundleFile::ReadManifest(file, error);
  (void)CorvaneKit::Asset::AssetBundleFile::Read(file, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Quiet();
  static auto* const protobufLog = google::protobuf::SetLogHandler(nullptr);
  (void)protobufLog;
  if (size < 1) return 0;
  const std::string_view bytes = fuzzsupport::Text(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0: ApplyList(bytes); break;
    case 1: ReadConfig(bytes); break;
    default: ReadBundle(bytes); break;
  }
  return 0;
}
