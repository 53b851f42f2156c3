/*
 * Sends each entry to the registered sink, or to the matching engine log call when there is none.
 * The sink pointer sits in one slot behind a mutex that logging and replacing share.
 */
#include "sdk/GameLog.h"

#include <mutex>
#include <utility>

namespace CorvaneKit {

namespace {

// Never destroyed: entries logged while the process winds down still find it.
struct SinkSlot {
  std::mutex mutex;
  std::shared_ptr<engine::LogHandler> sink;
};

SinkSlot& Slot() {
  static SinkSlot* slot = new SinkSlot;
  return *slot;
}

void Emit(engine::LogType type, std::string_view message) {
  // The sink is called through a copy taken under the lock but used after its release, so a sink
  // may itself log, and stays alive if another thread replaces it meanwhile.
  if (std::shared_ptr<engine::LogHandler> sink = GameLog::Sink()) {
    sink->LogFormat(type, message);
    return;
  }
  switch (type) {
    case engine::LogType::Warning: engine::Debug::LogWarning(message); break;
    // Exceptions are written as errors.
    case engine::LogType::Error:
    case engine::LogType::Exception: engine::Debug::LogError(message); break;
    case engine::LogType::Log: engine::Debug::Log(message); break;
  }
}

}  // namespace

void GameLog::Log(std::string_view message) { Emit(engine::LogType::Log, message); }
void GameLog::LogWarning(std::string_view message) { Emit(engine::LogType::Warning, message); }
void GameLog::LogError(std::string_view message) { Emit(engine::LogType::Error, message); }

void GameLog::SetSink(std::shared_ptr<engine::LogHandler> sink) {
  SinkSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  slot.sink = std::move(sink);
}

std::shared_ptr<engine::LogHandler> GameLog::Sink() {
  SinkSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  return slot.sink;
}

}  // namespace CorvaneKit
