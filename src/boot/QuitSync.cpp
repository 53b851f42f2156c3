#include "boot/QuitSync.h"

#include <thread>

#include "account/AccountManager.h"
#include "engine/World.h"
#include "net/APIManager.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {
using Clock = std::chrono::steady_clock;
using CorvaneKit::Storage::StorageManager;
// An upload that fails is tried again, one that conflicts is reconciled.
constexpr int kUploadTries = 5;
}  // namespace

std::string SaveSyncOutcome::Describe() const {
  switch (kind) {
    case Kind::NoSave:
      return "no save to sync";
    case Kind::NotLoggedIn:
      return "not logged in: the server holds none of this run's progress";
    case Kind::Held:
      return "the server holds save version " + std::to_string(server);
    case Kind::NotConfirmed:
      return "the server did not confirm save version " + std::to_string(local) + " in time (it holds " +
             std::to_string(server) + ")";
    case Kind::UploadFailed:
      return "the save upload did not go through (the server holds version " + std::to_string(server) + ")";
    case Kind::Conflict:
      return "the server holds other progress (version " + std::to_string(server) +
             "); the choice between them waits for the next start";
  }
  return {};
}

SaveSyncOutcome WriteSaveAndSync(std::chrono::milliseconds limit) {
  using CorvaneKit::Network::API::APIManager;
  SaveSyncOutcome outcome;
  if (!StorageManager::HasInstance() || !StorageManager::Instance()->Inited()) return outcome;
  StorageManager* storage = StorageManager::Instance();
  storage->SaveToLocal();
  outcome.local = storage->LocalVersion();
  outcome.server = storage->RemoteVersionACK();
  if (!CorvaneKit::Account::AccountManager::Instance()->HasLogin()) {
    outcome.kind = SaveSyncOutcome::Kind::NotLoggedIn;
    return outcome;
  }
  const auto end = Clock::now() + limit;
  int uploads = 0;
  // The local version is read each time: a conflict reply from this device's
  // own earlier upload can count the save newer than it.
  while (storage->RemoteVersionACK() < storage->LocalVersion()) {
    outcome.server = storage->RemoteVersionACK();
    if (storage->InConflict()) {
      // Uploading now would only be refused again: the player chooses first.
      if (storage->InConflictProfile()) outcome.server = storage->InConflictProfile()->version();
      outcome.kind = SaveSyncOutcome::Kind::Conflict;
      return outcome;
    }
    if (Clock::now() > end) {
      outcome.kind = SaveSyncOutcome::Kind::NotConfirmed;
      return outcome;
    }
    APIManager* api = APIManager::HasInstance() ? APIManager::Instance() : nullptr;
    if (api && api->TransfersRunning() > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    if (!storage->SyncLock() && !(api && api->ResultsUndelivered() > 0)) {
      if (++uploads > kUploadTries) {
        outcome.kind = SaveSyncOutcome::Kind::UploadFailed;
        return outcome;
      }
      storage->UploadProfile();
    }
    // Replies reach the save manager in frames that carry no game time.
    engine::World::Step(0);
  }
  outcome.server = storage->RemoteVersionACK();
  outcome.kind = SaveSyncOutcome::Kind::Held;
  return outcome;
}

SaveSyncOutcome SaveAndSyncBeforeQuit(std::chrono::milliseconds limit) {
  engine::World::SendApplicationPause(true);
  // What the quit notices change (a guide's step) belongs in the last save too.
  engine::World::SendApplicationQuit();
  return WriteSaveAndSync(limit);
}

}  // namespace Corvane
