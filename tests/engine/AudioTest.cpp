#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <gtest/gtest.h>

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
    std::ofstream(file) << text;
  }
  // A source on a fresh object, playing a clip of `length` seconds.
  static AudioSource* Source(float length, bool loop = false, float pitch = 1) {
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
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
    capture->entries.clear();
    EXPECT_FALSE(AudioClip::Load(std::string("Audios/") + c.name)) << c.name;
    EXPECT_FALSE(capture->entries.empty()) << c.name << " must be logged";
  }
  EXPECT_FALSE(AudioClip::Load("../res/Audios/Sound/sfx_win")) << "paths never leave the root";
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
  source->SetPlaybackTime(5);
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 2);
  source->Play();
  source->SetPlaybackTime(1.5f);
  Step(1, 0.25);
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 1.75f);
}

}  // namespace
