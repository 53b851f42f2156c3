/*
 * Models a phone's vibrator by turning each vibrate call into a Request in one static Device,
 * which Played hands back and Reset clears.
 */
#include "platform/Vibrator.h"

#include "engine/World.h"

namespace platform {

namespace {

struct Device {
  bool present = true;
  bool resetHooked = false;
  std::vector<Vibrator::Request> played;
  Vibrator service;
};

Device& TheDevice() {
  static Device device;
  if (!device.resetHooked) {
    device.resetHooked = true;
    engine::World::AddResetHook([] { Vibrator::Reset(); });
  }
  return device;
}

void Record(Vibrator::Request request) { TheDevice().played.push_back(std::move(request)); }

}  // namespace

// Repeats are not counted. A Pattern of {0, 100, 50, 200} gives 100 + 200 = 300, the odd indexes;
// a Waveform of {100, 50, 200} with amplitudes {255, 0} gives 100, since a timing without an
// amplitude counts as off.
std::int64_t Vibrator::Request::OnMilliseconds() const {
  std::int64_t on = 0;
  for (std::size_t i = 0; i < timings.size(); ++i) {
    switch (kind) {
      case Kind::Generic:
      case Kind::OneShot: on += timings[i]; break;
      case Kind::Pattern: if (i % 2 == 1) on += timings[i]; break;
      case Kind::Waveform: if (i < amplitudes.size() && amplitudes[i] > 0) on += timings[i]; break;
    }
  }
  return on;
}

Vibrator* Vibrator::GetSystemService() {
  Device& d = TheDevice();
  // Points into the static Device, so the caller does not own it and must not delete it.
  return d.present ? &d.service : nullptr;
}

void Vibrator::SetDeviceHasVibrator(bool present) { TheDevice().present = present; }

void Vibrator::Vibrate(std::int64_t milliseconds) { Record({Kind::OneShot, {milliseconds}, {}, -1}); }

void Vibrator::Vibrate(const std::vector<std::int64_t>& timings, int repeat) {
  Record({Kind::Pattern, timings, {}, repeat});
}

void Vibrator::VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                               int repeat) {
  Record({Kind::Waveform, timings, amplitudes, repeat});
}

void Vibrator::GenericVibrate() { Record({Kind::Generic, {kGenericMilliseconds}, {}, -1}); }

// Refers to the live list, so a later request or a Reset changes what the caller sees.
const std::vector<Vibrator::Request>& Vibrator::Played() { return TheDevice().played; }

void Vibrator::Reset() {
  Device& d = TheDevice();
  d.present = true;
  d.played.clear();
  d.resetHooked = false;  // the world's hooks run once; hook again on next use
}

}  // namespace platform
