#pragma once
// The game-analytics messages queued for the analytics server so far, read
// back from the queue's local backup, in order.
#include <vector>

#include "analytics/BIManager.h"
#include "engine/Preferences.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"

namespace testsupport {

inline std::vector<CorvaneKit::Network::API::Protocol::BiEventRM9> QueuedRm9Events() {
  using namespace CorvaneKit::Network::API::Protocol;
  CorvaneKit::BIManager::Instance().LocalBackupImmediately();
  std::vector<BiEventRM9> out;
  auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
  CSendEvents backup;
  if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return out;
  for (const BiEvent& e : backup.bi_events()) {
    BiEventRM9 message;
    if (e.payload_type() == "BiEventRM9" && message.ParseFromString(e.payload())) out.push_back(std::move(message));
  }
  return out;
}

}  // namespace testsupport
