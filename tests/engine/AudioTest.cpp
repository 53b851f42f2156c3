/*
 * Checks the engine's audio from the file to the mixed output: clips read from JSON descriptors or
 * WAV bytes, sources that move through them in real time, and the samples each frame adds to the
 * speaker. AudioTest gives each test its own resource root and a captured log, so refused files
 * can be told by their message. SpeakerTest builds on it and opens an output that records the mix,
 * which the tests read back after ending a frame. The sounds root and the output are static state,
 * so the tests that set them also clear them.
 */
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/engine/WorldTest.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

class AudioTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    capture = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(capture);
    root = engine::Application::PersistentDataPath() / "res";
    engine::Resources::SetBuiltInRoot(root);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  void Write(const std::string& path, const std::string& text) {
    const auto file = root / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // test loads it.
    std::ofstream(file) << text;
  }
  // A source on a fresh object, playing a clip of `length` seconds.
  static AudioSource* Source(float length, bool loop = false, float pitch = 1) {
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    // The clip goes in before Play, since setting a clip stops the source.
    source->SetClip(AudioClip::Create("clip", length));
    source->SetLoop(loop);
    source->SetPitch(pitch);
    source->Play();
    return source;
  }

  std::shared_ptr<testsupport::CapturingLogHandler> capture;
  std::filesystem::path root;
};

TEST_F(AudioTest, ClipsLoadFromDescriptorsAndBadOnesAreLoggedFailures) {
  Write("Audios/Sound/sfx_win.json", R"({"length": 2.5})");
  auto clip = AudioClip::Load("Audios/Sound/sfx_win");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "sfx_win");
  EXPECT_FLOAT_EQ(clip->Length(), 2.5f);
  EXPECT_EQ(AudioClip::Load("Audios/Sound/sfx_win"), clip) << "one file gives one clip while it is alive";

  EXPECT_FALSE(AudioClip::Load("Audios/Sound/none"));
  EXPECT_TRUE(capture->Contains("no clip at \"Audios/Sound/none\""));

  const struct {
    const char* name;
    const char* text;
  } bad[] = {
      {"not_json", "{length"},   {"no_length", R"({"len": 1})"}, {"negative", R"({"length": -1})"},
      {"text", R"({"length": "2"})"}, {"array", "[1]"},
  };
  for (const auto& c : bad) {
    Write(std::string("Audios/") + c.name + ".json", c.text);
    // Entries of the case before would otherwise satisfy the check.
    capture->entries.clear();
    EXPECT_FALSE(AudioClip::Load(std::string("Audios/") + c.name)) << c.name;
    EXPECT_FALSE(capture->entries.empty()) << c.name << " must be logged";
  }
  // The file behind this path exists, since ".." followed by "res" leads back into the root. The
  // load is refused for the path itself, not for want of a file.
  EXPECT_FALSE(AudioClip::Load("../res/Audios/Sound/sfx_win")) << "paths never leave the root";
  // Created in code, a negative length becomes 0; in a descriptor it is a failure.
  EXPECT_FLOAT_EQ(AudioClip::Create("x", -3)->Length(), 0);
}

TEST_F(AudioTest, PlaybackPositionFollowsRealTimeAndPitchAndEndsOrWraps) {
  // A one-second clip stepped in quarter seconds.
  const struct {
    bool loop;
    float pitch;
    int frames;
    float position;
    bool playing;
  } cases[] = {
      {false, 1, 2, 0.5f, true},    // advances
      {false, 1, 4, 0, false},      // ends at the clip's end and rewinds
      {true, 1, 5, 0.25f, true},    // wraps
      {false, 2, 1, 0.5f, true},    // pitch speeds it up
      {false, 2, 2, 0, false},
      {true, 0.5f, 3, 0.375f, true},
      {true, -1, 1, 0.75f, true},  // backwards from the end
      {false, -1, 4, 0, false},
  };
  for (const auto& c : cases) {
    engine::World::Reset();
    engine::Time::SetTimeScale(0);  // sources play in real time
    AudioSource* source = Source(1, c.loop, c.pitch);
    // Each frame moves the position by 0.25 s times the pitch. Five frames at pitch 1 reach 1.25,
    // which a loop wraps to 0.25; one looping frame at pitch -1 goes from 0 to -0.25 and wraps to
    // 0.75. Without a loop, running out at either end stops the source at 0.
    Step(c.frames, 0.25);
    EXPECT_NEAR(source->PlaybackTime(), c.position, 1e-4) << c.frames << " frames at pitch " << c.pitch;
    EXPECT_EQ(source->IsPlaying(), c.playing) << c.frames << " frames at pitch " << c.pitch;
  }
}

TEST_F(AudioTest, PauseHoldsTheClipAndOneShotsStopRewindsAndDisablingStops) {
  AudioSource* source = Source(1);
  Step(1, 0.25);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // Two seconds pass, twice the clip's length, so a position that still moved would show.
  Step(8, 0.25);
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.25f);
  source->UnPause();
  Step(1, 0.25);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.5f);

  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 0);

  // A one-shot runs on its own length and leaves the source's clip alone.
  source->PlayOneShot(AudioClip::Create("shot", 0.5f));
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Clip()->Name(), "clip");
  source->Pause();
  // One second is longer than the 0.5 s shot: paused, it must not run out. After UnPause the two
  // frames below use up its whole length.
  Step(4, 0.25);
  EXPECT_FALSE(source->IsPlaying());
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  Step(2, 0.25);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  source->SetClip(AudioClip::Create("other", 1));
  EXPECT_FALSE(source->IsPlaying()) << "a new clip stops the source";

  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  // Cleared so that the message must come from the Play on the inactive object.
  capture->entries.clear();
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(capture->Contains("cannot play a disabled audio source"));
}

TEST_F(AudioTest, SettingsAreLimitedAndAClipOfNoLengthDoesNotPlay) {
  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  source->Play();
  EXPECT_FALSE(source->IsPlaying()) << "no clip";
  source->SetClip(AudioClip::Create("empty", 0));
  source->Play();
  EXPECT_FALSE(source->IsPlaying());

  source->SetVolume(1.5f);
  EXPECT_FLOAT_EQ(source->Volume(), 1);
  source->SetVolume(-1);
  EXPECT_FLOAT_EQ(source->Volume(), 0);
  source->SetSpatialBlend(4);
  EXPECT_FLOAT_EQ(source->SpatialBlend(), 1);

  source->SetClip(AudioClip::Create("clip", 2));
  // Past the end the position is held at the clip's length, 2. Set again while playing, it goes on
  // from there: 1.5 plus one frame of 0.25 gives 1.75.
  source->SetPlaybackTime(5);
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 2);
  source->Play();
  source->SetPlaybackTime(1.5f);
  Step(1, 0.25);
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 1.75f);
}

}  // namespace

// ---- clips with samples, and the speaker ----

namespace {

// A 16-bit PCM WAV file of `samples` (-32768..32767) with `channels` channels.
std::string Wav(const std::vector<int16_t>& samples, int rate, int channels = 1, int format = 1, int bits = 16) {
  // Writes the low byte first, as WAV numbers are stored: 8000 is 0x1F40 and becomes 40 1F 00 00.
  auto le = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  std::string data;
  for (int16_t v : samples) le(data, static_cast<uint16_t>(v), 2);
  std::string w = "RIFF";
  // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk with its
  // header, 8 for the data chunk's header, and the samples.
  le(w, static_cast<uint32_t>(36 + data.size()), 4);
  w += "WAVEfmt ";
  le(w, 16, 4);
  le(w, static_cast<uint32_t>(format), 2);
  le(w, static_cast<uint32_t>(channels), 2);
  le(w, static_cast<uint32_t>(rate), 4);
  le(w, static_cast<uint32_t>(rate * channels * bits / 8), 4);
  le(w, static_cast<uint32_t>(channels * bits / 8), 2);
  // Only the header follows the format and bits arguments; the samples stay 16-bit. That is enough
  // for the broken files below, which are refused for what the header says.
  le(w, static_cast<uint32_t>(bits), 2);
  w += "data";
  le(w, static_cast<uint32_t>(data.size()), 4);
  return w + data;
}

// A clip loaded again headless is not read again while its file is
// unchanged; a file written again gives its new length.
TEST_F(AudioTest, AHeadlessClipLoadedAgainFollowsItsFile) {
  const auto sounds = engine::Application::PersistentDataPath() / "sounds";
  std::filesystem::create_directories(sounds / "Audios/Sound");
  const auto file = sounds / "Audios/Sound/sfx_step.wav";
  std::ofstream(file, std::ios::binary) << Wav(std::vector<int16_t>(800, 100), 8000);
  AudioClip::SetSoundsRoot(sounds);
  // The clip dies at the end of each pass, so the second Load cannot just hand back a living one.
  for (int load = 0; load < 2; ++load) {
    auto clip = AudioClip::Load("Audios/Sound/sfx_step");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f) << load;
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << Wav(std::vector<int16_t>(1600, 100), 8000);
  auto longer = AudioClip::Load("Audios/Sound/sfx_step");
  ASSERT_TRUE(longer);
  EXPECT_FLOAT_EQ(longer->Length(), 0.2f);
  longer.reset();
  // The same size at half the rate: only the change time tells the files apart.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << Wav(std::vector<int16_t>(1600, 100), 4000);
  // Two writes close together can carry the same time, so it is moved on by two seconds. 1600
  // samples at 4000 per second last 0.4 s.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
  auto slower = AudioClip::Load("Audios/Sound/sfx_step");
  ASSERT_TRUE(slower);
  EXPECT_FLOAT_EQ(slower->Length(), 0.4f);
  AudioClip::SetSoundsRoot({});
}

class SpeakerTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    engine::AudioOutput::OpenCapture();
  }
  void TearDown() override {
    // Left open, the static output would change the headless tests, which expect clips without
    // samples.
    engine::AudioOutput::Close();
    AudioTest::TearDown();
  }
  // One frame of `seconds` and its mix handed on.
  static void Frame(double seconds = 0.02) {
    Step(1, seconds);
    engine::AudioOutput::EndFrame();
  }
  static AudioSource* Playing(std::shared_ptr<AudioClip> clip, float volume = 1, bool loop = false) {
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->Play();
    return source;
  }
  static std::shared_ptr<AudioClip> Constant(float value, double seconds) {
    const int rate = engine::AudioOutput::kRate;
    // The count is cut to a whole number: 0.01 s gives 220 samples, just under half of a
    // 441-sample frame.
    return AudioClip::FromSamples("tone", std::vector<float>(static_cast<size_t>(seconds * rate), value), rate);
  }
};

}  // namespace

TEST_F(AudioTest, WavFilesBecomeMonoSamplesAndBrokenOnesAreLoggedFailures) {
  auto mono = AudioClip::FromWav("a", Wav({0, 16384, -32768, 32767}, 8000), "a.wav");
  ASSERT_TRUE(mono);
  ASSERT_EQ(mono->Samples().size(), 4u);
  EXPECT_FLOAT_EQ(mono->Samples()[1], 0.5f);
  EXPECT_FLOAT_EQ(mono->Samples()[2], -1.f);
  EXPECT_FLOAT_EQ(mono->Length(), 4.f / 8000);
  // This time lies between the samples 0.5 and -1. The result is the earlier sample, not their
  // mean of -0.25.
  EXPECT_FLOAT_EQ(mono->SampleAt(1.5 / 8000), 0.5f);
  EXPECT_EQ(mono->SampleAt(1.0), 0.f);  // past its end
  // Two values make one sample, their mean: (0.5 + 0) / 2 is 0.25 and (-0.5 - 0.5) / 2 is -0.5.
  auto stereo = AudioClip::FromWav("b", Wav({16384, 0, -16384, -16384}, 8000, 2), "b.wav");
  ASSERT_TRUE(stereo);
  ASSERT_EQ(stereo->Samples().size(), 2u);
  EXPECT_FLOAT_EQ(stereo->Samples()[0], 0.25f);  // the channels mixed down
  EXPECT_FLOAT_EQ(stereo->Samples()[1], -0.5f);

  const std::string good = Wav({1, 2, 3}, 8000);
  // The header takes 44 bytes, and byte 40 is the low byte of the data size: 6 becomes 127.
  std::string pastEnd = good;
  pastEnd[40] = '\x7f';  // the data chunk claims more than the file holds
  const struct {
    const char* what;
    std::string bytes;
    // Must appear in the log, so a file refused for another reason fails the test. "cut" ends at
    // byte 30, inside the format chunk's body, which runs from 20 to 36. In "text", four letters
    // are read as a chunk size far past the end.
    const char* why;
  } broken[] = {
      {"empty", "", "no RIFF/WAVE header"},
      {"no chunks", std::string("RIFF\x04\0\0\0WAVE", 12), "no format or no data chunk"},
      {"text", "RIFF....WAVEnothing here", "a chunk runs past the end"},
      {"cut", good.substr(0, 30), "a chunk runs past the end"},
      {"past end", pastEnd, "a chunk runs past the end"},
      {"float", Wav({1, 2}, 8000, 1, 3), "not PCM"},
      {"24 bits", Wav({1, 2, 3}, 8000, 1, 1, 24), "only 8- or 16-bit PCM"},
      {"six channels", Wav({1, 2, 3, 4, 5, 6}, 8000, 6), "only 8- or 16-bit PCM"},
  };
  for (const auto& c : broken) {
    capture->entries.clear();
    EXPECT_FALSE(AudioClip::FromWav("x", c.bytes, c.what)) << c.what;
    EXPECT_TRUE(capture->Contains(c.why)) << c.what << ": " << (capture->entries.empty() ? "" : capture->entries.back().second);
  }
}

TEST_F(AudioTest, TheBuiltWavComesBeforeTheDescriptorAndPathsStayInsideTheRoot) {
  Write("Audios/Sound/sfx_win.json", R"({"length": 2.5})");
  const auto sounds = engine::Application::PersistentDataPath() / "sounds";
  std::filesystem::create_directories(sounds / "Audios/Sound");
  std::ofstream(sounds / "Audios/Sound/sfx_win.wav", std::ios::binary) << Wav(std::vector<int16_t>(800, 100), 8000);
  // This file exists, so the failed load of "Audios/../outside" below comes from the path.
  std::ofstream(sounds / "outside.wav", std::ios::binary) << Wav({1}, 8000);
  AudioClip::SetSoundsRoot(sounds);
  // Headless only the length is kept; with a speaker the samples too.
  auto timeOnly = AudioClip::Load("Audios/Sound/sfx_win");
  ASSERT_TRUE(timeOnly);
  EXPECT_TRUE(timeOnly->Samples().empty());
  EXPECT_FLOAT_EQ(timeOnly->Length(), 0.1f);
  // Without this the next Load would hand back the living clip, which has no samples.
  timeOnly.reset();
  engine::AudioOutput::OpenCapture();
  auto clip = AudioClip::Load("Audios/Sound/sfx_win");
  engine::AudioOutput::Close();
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "sfx_win");
  EXPECT_EQ(clip->Samples().size(), 800u);
  EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
  EXPECT_EQ(AudioClip::Load("Audios/Sound/sfx_win"), clip);  // one clip while alive
  EXPECT_FALSE(AudioClip::Load("Audios/../outside"));
  AudioClip::SetSoundsRoot({});
  // With the root cleared the descriptor counts again, even though the clip from the WAV is still
  // alive: 2.5 s in place of 0.1.
  auto silent = AudioClip::Load("Audios/Sound/sfx_win");
  ASSERT_TRUE(silent);
  EXPECT_TRUE(silent->Samples().empty());
  EXPECT_FLOAT_EQ(silent->Length(), 2.5f);
}

TEST_F(SpeakerTest, EachFrameMixesTheStretchItsSourcesMovedOver) {
  const int perFrame = static_cast<int>(0.02 * engine::AudioOutput::kRate);  // 441
  auto* a = Playing(Constant(0.5f, 1.0), 0.5f);
  Frame();
  // A reference, so later frames show up in it without a second call.
  const auto& out = engine::AudioOutput::Captured();
  ASSERT_EQ(out.size(), static_cast<size_t>(perFrame));
  EXPECT_FLOAT_EQ(out.front(), 0.25f);
  EXPECT_FLOAT_EQ(out.back(), 0.25f);

  // Two sources add up; the sum is limited to the speaker's range.
  auto* b = Playing(Constant(0.9f, 1.0));
  // 0.25 from the first source plus 0.9 is 1.15, cut to 1.
  Frame();
  EXPECT_FLOAT_EQ(out.back(), 1.f);

  // Muted, paused, stopped or disabled sources add nothing; a frame with
  // nothing playing hands nothing on.
  auto* c = Playing(Constant(0.9f, 1.0));
  auto* d = Playing(Constant(0.9f, 1.0));
  a->Stop();
  b->SetMute(true);
  c->Pause();
  d->gameObject()->SetActive(false);
  const size_t before = out.size();
  Frame();
  EXPECT_EQ(out.size(), before);
  b->SetMute(false);
  // One source back brings one frame of samples, at 0.9 alone: the other three stay silent.
  Frame();
  EXPECT_EQ(out.size(), before + perFrame);
  EXPECT_FLOAT_EQ(out.back(), 0.9f);
}

TEST_F(SpeakerTest, AClipEndsWithinItsFrameLoopsWrapAndClosedOutputsMixNothing) {
  // 0.01 s of clip in a 0.02 s frame: the second half of the frame is silent.
  Playing(Constant(0.5f, 0.01));
  Frame();
  const auto& out = engine::AudioOutput::Captured();
  ASSERT_EQ(out.size(), 441u);
  EXPECT_FLOAT_EQ(out[100], 0.5f);
  EXPECT_FLOAT_EQ(out[400], 0.f);

  // A ramp that loops: the frame reads past the end back into the start.
  const int rate = engine::AudioOutput::kRate;
  // 220 samples, so out[220] is ramp[0] again and out[330] is ramp[110], which is 110 / 220 = 0.5.
  std::vector<float> ramp(static_cast<size_t>(rate / 100));  // 0.01 s
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / static_cast<float>(ramp.size());
  // Opening again starts an empty capture: the same reference holds 441 samples after the next
  // frame, not 882.
  engine::AudioOutput::OpenCapture();
  auto* looping = Playing(AudioClip::FromSamples("ramp", ramp, rate), 1, true);
  Frame();
  ASSERT_EQ(out.size(), 441u);
  EXPECT_NEAR(out[0], 0.f, 1e-6);
  EXPECT_NEAR(out[220], 0.f, 0.01f);   // wrapped at 0.01 s
  EXPECT_NEAR(out[330], 0.5f, 0.01f);  // half way through the second pass
  EXPECT_TRUE(looping->IsPlaying());

  // Closing empties the capture but leaves the sources alone, so the loop plays on.
  engine::AudioOutput::Close();
  Frame();
  EXPECT_TRUE(engine::AudioOutput::Captured().empty());
  EXPECT_TRUE(looping->IsPlaying());  // time still moves headless
}
