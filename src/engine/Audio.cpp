/*
 * Turns sound files into clips, keeps the playback position of each source, and mixes the running
 * sources into one mono stream for the device or a capture. A clip is found through a cache shared
 * by the loads, then read from a WAV file or a JSON descriptor. In a frame, Update on each source
 * first mixes the stretch it is about to cover and then moves its position. EndFrame has to come
 * after those updates, since it closes the mix they share and hands it on. Cache and output are
 * function-local statics used without locks.
 */
#include "engine/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include <sys/stat.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace {

// Loaded clips by file, so one file gives one clip while it is in use; and
// the lengths of WAV files read without their samples, by file, size and
// change time, so a clip that is loaded again headless (no samples kept) is
// not read again while its file is unchanged. Bounded: past the limit the
// lengths start over.
struct ClipCache {
  // An entry counts only while both the size and the change time still match the file, so a
  // rewritten WAV is read again.
  struct Length {
    std::uintmax_t size = 0;
    std::int64_t changedNs = 0;
    float seconds = 0;
  };
  static constexpr std::size_t kLengthLimit = 1024;
  // Weak pointers, so the cache never keeps a clip alive. An expired entry stays until a later
  // load of the same file overwrites it or the map is cleared.
  std::map<std::string, std::weak_ptr<AudioClip>> clips;
  std::map<std::string, Length> lengths;
  bool resetHooked = false;
};

// The first use registers a hook that empties both maps on a world reset. The hook itself calls
// this function, so it lowers the flag last; lowered earlier, the next call inside the hook would
// register another one.
ClipCache& Cache() {
  static ClipCache cache;
  if (!cache.resetHooked) {
    cache.resetHooked = true;
    World::AddResetHook([] {
      Cache().clips.clear();
      Cache().lengths.clear();
      Cache().resetHooked = false;
    });
  }
  return cache;
}

std::string LastSegment(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Moves a position by `delta` within [0, length); false when it ran off the
// clip and the clip does not loop.
bool Advance(float& time, float delta, float length, bool loop) {
  // With length 1 and looping, 0.9 + 0.3 gives 1.2 and wraps to 0.2; backwards, 0.1 - 0.3 gives
  // -0.2 and becomes 0.8. fmod keeps the sign of its first argument, hence the extra addition.
  // Length must be above 0 when looping, which Play ensures by not starting a clip without length.
  time += delta;
  if (time >= 0 && time < length) return true;
  if (!loop) return false;
  time = std::fmod(time, length);
  if (time < 0) time += length;
  return true;
}

std::filesystem::path& SoundsRootPath() {
  static std::filesystem::path root;
  return root;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

// Reads little-endian whatever the host's byte order. The casts to unsigned char stop a byte of
// 0x80 or more from being sign-extended over the higher bits. There is no bounds check: the caller
// guarantees that at + 3 lies within the bytes.
uint32_t Le32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t Le16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// The speaker's state: the device (or a capture), this frame's mix, and the
// share of a sample the last frame's length left over.
struct Output {
  // At most one of device and capture is active: Open returns early when either is set, and
  // OpenCapture closes the device first.
  SDL_AudioDeviceID device = 0;
  bool capture = false;
  // True once a source has mixed in the current frame; EndFrame lowers it. While false, the
  // contents of mix are left over from an earlier frame.
  bool sized = false;
  double carry = 0;
  std::vector<float> mix;
  std::vector<float> captured;
};

Output& Out() {
  static Output out;
  return out;
}

// Sizes this frame's mix from the frame's unscaled time, once a frame.
void SizeFrame(Output& o) {
  // Later sources in the same frame must add to the mix, not clear it, so only the first one sizes
  // it.
  if (o.sized) return;
  o.sized = true;
  // At 60 frames a second this is about 367.5 samples: one frame gets 367 and carries 0.5, the
  // next gets 368. Without the carry, the stream would fall half a sample short on each such frame
  // and the device would slowly run dry.
  const double exact = static_cast<double>(std::max(0.f, Time::UnscaledDeltaTime())) * AudioOutput::kRate + o.carry;
  // A frame time given in float falls a hair short of a whole sample count.
  const auto frames = static_cast<size_t>(std::min(exact + 1e-3, static_cast<double>(AudioOutput::kRate)));  // at most 1 s
  // The difference can be slightly negative when the small allowance rounded up, and large when
  // the one-second limit cut the frame; the clamp drops both, so a long stall is not made up
  // later.
  o.carry = std::clamp(exact - static_cast<double>(frames), 0.0, 0.999);
  o.mix.assign(frames, 0.f);
}

// Playing backwards starts just short of the end.
float StartTime(const AudioClip& clip, float pitch) {
  // The exact length already counts as outside the clip, so Mix would stop at its first sample and
  // the frame would be silent.
  return pitch < 0 ? std::nextafter(clip.Length(), 0.f) : 0.f;
}

}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : name_(std::move(name)), length_(std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
  return std::make_shared<AudioClip>(std::move(name), lengthSeconds);
}

// The length comes from the sample count, so it must be worked out before the samples are moved
// into the clip: 11025 samples at 22050 give 0.5 seconds. A rate of 0 or less gives a silent clip
// of length 0.
std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate) {
  if (sampleRate <= 0) samples.clear();
  auto clip = std::make_shared<AudioClip>(
      std::move(name), sampleRate > 0 ? static_cast<float>(static_cast<double>(samples.size()) / sampleRate) : 0.f);
  // Non-finite samples become 0, because a single NaN added to the mix would spoil that sample for
  // all sources.
  for (float& v : samples) v = std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f;
  clip->samples_ = std::move(samples);
  clip->sampleRate_ = clip->samples_.empty() ? 0 : sampleRate;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view b, std::string_view where,
                                               bool withSamples) {
  auto fail = [&](const char* why) -> std::shared_ptr<AudioClip> {
    Debug::LogError("AudioClip: \"" + std::string(where) + "\" is not a clip: " + why);
    return nullptr;
  };
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return fail("no RIFF/WAVE header");
  int channels = 0, rate = 0, bits = 0;
  std::string_view data;
  bool haveData = false;
  // Walks the chunks and skips unknown ones. Decoding waits until the walk is over, so the format
  // chunk may stand before or after the data.
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string_view id = b.substr(at, 4);
    const uint32_t size = Le32(b, at + 4);
    const size_t body = at + 8;
    // Written as a subtraction, so a huge size cannot overflow; the loop condition guarantees that
    // body is not past the end.
    if (size > b.size() - body) return fail("a chunk runs past the end");
    if (id == "fmt ") {
      if (size < 16) return fail("a short format chunk");
      if (Le16(b, body) != 1) return fail("not PCM");
      channels = Le16(b, body + 2);
      // The cap keeps the unsigned value within the range of int.
      rate = static_cast<int>(std::min<uint32_t>(Le32(b, body + 4), 384000));
      bits = Le16(b, body + 14);
    } else if (id == "data") {
      data = b.substr(body, size);
      haveData = true;
    }
    // Chunks are padded to an even size: a body of 5 bytes is followed by one padding byte, so the
    // next header is 6 bytes on.
    at = body + size + (size & 1);
  }
  if (!haveData || channels == 0) return fail("no format or no data chunk");
  if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate <= 0)
    return fail("only 8- or 16-bit PCM of one or two channels is read");
  const size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
  // Rounds down, so an incomplete frame at the end is dropped: 10 bytes of 16-bit stereo give 2
  // frames of 4 bytes. The reads below therefore stay inside the data.
  const size_t frames = data.size() / frameBytes;
  if (!withSamples) return Create(std::move(name), static_cast<float>(static_cast<double>(frames) / rate));
  std::vector<float> samples(frames);
  for (size_t f = 0; f < frames; ++f) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) {
      const size_t at = f * frameBytes + static_cast<size_t>(c) * static_cast<size_t>(bits / 8);
      // 16-bit samples are signed and 8-bit ones are unsigned around 128, so 16384 and 192 both
      // become 0.5.
      sum += bits == 16 ? static_cast<float>(static_cast<int16_t>(Le16(data, at))) / 32768.f
                        : (static_cast<float>(static_cast<unsigned char>(data[at])) - 128.f) / 128.f;
    }
    samples[f] = sum / static_cast<float>(channels);
  }
  return FromSamples(std::move(name), std::move(samples), rate);
}

// Clips already handed out stay valid for their holders, but the next load of the same path makes
// a new clip.
void AudioClip::SetSoundsRoot(std::filesystem::path root) {
  SoundsRootPath() = std::move(root);
  Cache().clips.clear();
  Cache().lengths.clear();
}

const std::filesystem::path& AudioClip::SoundsRoot() { return SoundsRootPath(); }

float AudioClip::SampleAt(double seconds) const {
  // The negated comparison also turns away NaN, which must not reach the cast to an index.
  if (samples_.empty() || !(seconds >= 0)) return 0;
  const double at = seconds * sampleRate_;
  if (at >= static_cast<double>(samples_.size())) return 0;
  // Takes the sample at or before the time, without interpolation. Reading by seconds lets clips
  // of differing rates share one output: a 44100 Hz clip at pitch 1 gives about every second
  // sample.
  return samples_[static_cast<size_t>(at)];
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  auto& clips = Cache().clips;
  // The built clips come first: a WAV file of the same logical path.
  if (!SoundsRootPath().empty() && Resources::IsSafeRelativePath(path)) {
    const std::filesystem::path wav = SoundsRootPath() / (std::string(path) + ".wav");
    // One status read gives the kind, the size and the change time: a sound
    // is loaded at each play.
    struct stat st {};
    if (::stat(wav.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      const std::string key = wav.string();
      // A live clip is returned without comparing the file's size or change time; those matter
      // only for the stored lengths.
      if (auto it = clips.find(key); it != clips.end())
        if (auto live = it->second.lock()) return live;
      const bool withSamples = AudioOutput::IsOpen();
      const auto size = static_cast<std::uintmax_t>(st.st_size);
      const std::int64_t changedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
      auto& lengths = Cache().lengths;
      if (!withSamples)
        if (auto it = lengths.find(key);
            it != lengths.end() && it->second.size == size && it->second.changedNs == changedNs) {
          auto clip = Create(LastSegment(path), it->second.seconds);
          clips[key] = clip;
          return clip;
        }
      const auto bytes = ReadWholeFile(wav);
      if (!bytes) {
        Debug::LogError("AudioClip: cannot read \"" + key + "\"");
        // Once a WAV file exists at the path, a failure to read or parse it ends the load; the
        // JSON descriptor is not tried instead.
        return nullptr;
      }
      auto clip = FromWav(LastSegment(path), *bytes, key, withSamples);
      if (clip) clips[key] = clip;
      // The size check guards against a file that changed between the status read and the full
      // read, which would store a length under the wrong size.
      if (clip && !withSamples && bytes->size() == size) {
        if (lengths.size() >= ClipCache::kLengthLimit) lengths.clear();
        lengths[key] = ClipCache::Length{size, changedNs, clip->Length()};
      }
      return clip;
    }
  }
  const auto file = Resources::Locate(path);
  if (!file) {
    Debug::LogWarning("AudioClip: no clip at \"" + std::string(path) + "\"");
    return nullptr;
  }
  const std::string key = file->string();
  if (auto it = clips.find(key); it != clips.end())
    if (auto live = it->second.lock()) return live;

  const auto json = Resources::LoadJson(path);
  if (!json) return nullptr;  // already logged
  const auto length = json->is_object() ? json->find("length") : json->end();
  // The order matters: the value is read as a number only after the earlier tests have shown that
  // it exists and is one.
  if (!json->is_object() || length == json->end() || !length->is_number() ||
      !std::isfinite(length->get<double>()) || length->get<double>() < 0) {
    Debug::LogError("AudioClip: \"" + std::string(path) + "\" needs {\"length\": seconds >= 0}");
    return nullptr;
  }
  auto clip = Create(LastSegment(path), length->get<float>());
  clips[key] = clip;
  return clip;
}

// One-shots keep running. As the paused flag is shared with them, changing the clip also releases
// those that were held.
void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  playing_ = paused_ = false;
  time_ = 0;
  clip_ = std::move(clip);
}

// clamp would pass NaN through, so it is turned into 0 first.
void AudioSource::SetVolume(float volume) { volume_ = std::clamp(std::isnan(volume) ? 0.f : volume, 0.f, 1.f); }

void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = std::clamp(std::isnan(blend) ? 0.f : blend, 0.f, 1.f);
}

// Calling it on a running source starts the clip again. One-shots are kept, and paused ones go on.
void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("AudioSource: cannot play a disabled audio source on \"" + Name() + "\"");
    return;
  }
  paused_ = false;
  playing_ = clip_ && clip_->Length() > 0;
  time_ = playing_ ? StartTime(*clip_, pitch_) : 0;
}

void AudioSource::Pause() {
  // Pausing an idle source does nothing; otherwise a one-shot started later would be held until
  // something cleared the flag.
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
  playing_ = paused_ = false;
  time_ = 0;
  oneShots_.clear();
}

bool AudioSource::IsPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetPlaybackTime(float seconds) {
  const float length = clip_ ? clip_->Length() : 0;
  // The exact length is allowed. From there, a forward clip ends at the next update, or wraps to 0
  // when looping.
  time_ = std::clamp(std::isnan(seconds) ? 0.f : seconds, 0.f, length);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip || clip->Length() <= 0) {
    Debug::LogWarning("AudioSource: PlayOneShot was called without a clip");
    return;
  }
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("AudioSource: cannot play a disabled audio source on \"" + Name() + "\"");
    return;
  }
  // Must be worked out before the clip is moved into the list. The pitch is not stored with the
  // shot: later pitch changes also affect its speed.
  const float start = StartTime(*clip, pitch_);
  oneShots_.push_back({std::move(clip), start, volumeScale});
}

void AudioSource::Update() {
  if (paused_) return;
  // Seconds of clip time covered in this frame: at pitch 2, a frame of 0.02 seconds covers 0.04.
  const float delta = Time::UnscaledDeltaTime() * pitch_;
  if (AudioOutput::IsOpen() && !mute_ && volume_ > 0) {
    // Mixing comes before Advance, so the sound starts at the position where the last frame ended.
    // clip_ is set whenever playing_ is true, as Play requires a clip and SetClip clears the flag.
    if (playing_) AudioOutput::Mix(*clip_, time_, delta, volume_, loop_);
    for (const OneShot& shot : oneShots_) AudioOutput::Mix(*shot.clip, shot.time, delta, volume_ * shot.volumeScale, false);
  }
  // Runs for muted sources too, so unmuting picks up where the clip would have been.
  if (playing_ && !Advance(time_, delta, clip_->Length(), loop_)) {
    playing_ = false;
    time_ = 0;
  }
  // The predicate moves each shot as well as testing it, which relies on erase_if calling it
  // exactly once per element.
  std::erase_if(oneShots_, [delta](OneShot& shot) { return !Advance(shot.time, delta, shot.clip->Length(), false); });
}

void AudioSource::OnDisable() { Stop(); }

// ---- the speaker ----

namespace {
constexpr double kLeadSeconds = 0.05;  // what the device holds before the first frame's mix
constexpr double kMostQueued = 0.25;   // beyond this the device fell behind: start afresh
}  // namespace

bool AudioOutput::Open() {
  Output& o = Out();
  if (o.device || o.capture) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("no audio output, the game is silent: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  SDL_AudioSpec have{};
  // No format changes are allowed, so SDL converts for the hardware and the mix can stay mono
  // float at kRate. Without a callback in the spec, sound is delivered through SDL_QueueAudio.
  o.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!o.device) {
    // The audio subsystem stays initialised: quitting it here also takes a
    // share of the event subsystem the window relies on.
    Debug::LogWarning(std::string("no audio output, the game is silent: ") + SDL_GetError());
    return false;
  }
  // SDL opens a device paused; without this call the queue would never drain.
  SDL_PauseAudioDevice(o.device, 0);
  o.sized = false;
  o.carry = 0;
  return true;
}

void AudioOutput::OpenCapture() {
  Close();
  Output& o = Out();
  o.capture = true;
  o.sized = false;
  o.carry = 0;
  o.captured.clear();
}

bool AudioOutput::IsOpen() {
  const Output& o = Out();
  return o.device != 0 || o.capture;
}

void AudioOutput::Close() {
  Output& o = Out();
  if (o.device) {
    SDL_CloseAudioDevice(o.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // Also discards what a capture has collected, so read Captured before closing.
  o = Output{};
}

void AudioOutput::Mix(const AudioClip& clip, double from, double delta, float gain, bool loop) {
  Output& o = Out();
  // Returning before SizeFrame matters: a silent clip leaves the frame unsized, and EndFrame then
  // treats it as one in which nothing played.
  if (!IsOpen() || clip.Samples().empty() || !(gain > 0)) return;
  SizeFrame(o);
  const size_t n = o.mix.size();
  if (n == 0) return;
  const double length = clip.Length();
  // Spreads the clip time evenly over the frame's samples, so pitch changes how fast the clip is
  // read and not how long the mix is.
  const double step = delta / static_cast<double>(n);
  for (size_t i = 0; i < n; ++i) {
    double t = from + step * static_cast<double>(i);
    if (loop && length > 0) {
      t = std::fmod(t, length);
      if (t < 0) t += length;
    } else if (t < 0 || t >= length) {
      break;  // the clip ended within the frame
    }
    o.mix[i] += gain * clip.SampleAt(t);
  }
}

void AudioOutput::EndFrame() {
  Output& o = Out();
  if (!IsOpen()) return;
  if (!o.sized) {
    // Nothing played this frame; what the device holds runs out by itself.
    o.carry = 0;
    return;
  }
  o.sized = false;
  // Limited only after all sources are added: 0.8 and 0.7 sum to 1.5 and are cut to 1.
  for (float& v : o.mix) v = std::clamp(v, -1.f, 1.f);
  if (o.capture) {
    o.captured.insert(o.captured.end(), o.mix.begin(), o.mix.end());
    return;
  }
  const auto bytesPerSecond = static_cast<double>(kRate * sizeof(float));
  const double queued = static_cast<double>(SDL_GetQueuedAudioSize(o.device)) / bytesPerSecond;
  if (queued > kMostQueued) SDL_ClearQueuedAudio(o.device);
  // An empty queue means a first sound or one that ran dry. queued still holds the value from
  // before the clearing, so the second test covers the queue just emptied. The silence, 1102
  // samples, must go in ahead of the mix to give later frames time to arrive.
  if (queued == 0 || queued > kMostQueued) {
    std::vector<float> lead(static_cast<size_t>(kLeadSeconds * kRate), 0.f);
    SDL_QueueAudio(o.device, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
  }
  // A frame with no elapsed time can have an empty mix, which leaves nothing to queue.
  if (!o.mix.empty())
    SDL_QueueAudio(o.device, o.mix.data(), static_cast<Uint32>(o.mix.size() * sizeof(float)));
}

const std::vector<float>& AudioOutput::Captured() { return Out().captured; }

}  // namespace engine
