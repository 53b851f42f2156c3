/*
 * Passes the player's switches between the save record and the audio facade. Getters prefer the
 * record and, for audio, fall back to the facade's current value when no save is loaded; setters
 * write the record if there is one.
 */
#include "world/SetModel.h"

#include "app/AudioManager.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// Used by the setters only, so that a lost write is logged while a plain read stays silent.
StorageCook* Cook() {
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  if (!cook) engine::Debug::LogWarning("SetModel: the save is not loaded; the setting is not kept");
  return cook;
}

}  // namespace

// The inner calls read and the outer ones apply. Without a loaded save the facade gets its own
// value back and nothing changes.
void SetModel::Init() {
  Instance();
  AudioManager::MusicClose(MusicClose());
  AudioManager::SoundClose(SoundClose());
}

bool SetModel::MusicClose() {
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  return cook ? cook->MusicClose() : AudioManager::MusicClose();
}

// The facade is switched even when the record can't be written, so the choice still takes effect
// now.
void SetModel::MusicClose(bool value) {
  if (StorageCook* cook = Cook()) cook->MusicClose = value;
  AudioManager::MusicClose(value);
}

bool SetModel::SoundClose() {
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  return cook ? cook->SoundEffectClose() : AudioManager::SoundClose();
}

void SetModel::SoundClose(bool value) {
  if (StorageCook* cook = Cook()) cook->SoundEffectClose = value;
  AudioManager::SoundClose(value);
}

bool SetModel::TripleClick() {
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  return cook && cook->TripleClick();
}

// No facade stands behind this setting: without a save the value is dropped and the getter returns
// false, which makes DiscardTapCount 2.
void SetModel::TripleClick(bool value) {
  if (StorageCook* cook = Cook()) cook->TripleClick = value;
}

}  // namespace Corvane
