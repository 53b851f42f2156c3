/*
 * Drives music and sounds through Corvane::AudioManager and checks the result on the SDK manager
 * beneath it, where the playing entries, their clips and the channel volumes can be seen. The
 * fixture writes small JSON files as clips under a resource root of its own, so a clip exists just
 * when a test has put it there. Playing starts from a name, goes through clip loading and ends in
 * an SDK entry that later steps fade, pause or remove. Time moves through Step(count, seconds):
 * Step(4, 0.25) covers one second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/AudioManager.h"
#include "engine/GameObject.h"
#include "sdk/AudioManager.h"
#include "support/engine/WorldTest.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace audio_facade_test {

namespace {

using Corvane::AudioManager;
using Sdk = CorvaneKit::Audio::AudioManager;

class AudioFacadeTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    capture = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(capture);
    root = engine::Application::PersistentDataPath() / "res";
    engine::Resources::SetBuiltInRoot(root);
    // LoadScene needs a known scene name. The empty builder adds no objects, so what is left after
    // a load is what survived it.
    engine::SceneManager::RegisterBuilder("World", [] {});
    for (const char* music : {"bgm_map1/bgm_map1", "bgm_choicewolrd/bgm_choicewolrd"}) Clip("BGM", music, 60);
    // The short lengths let one-shots end within a few steps; the looping clip of one second would
    // end as well if its loop flag were lost.
    for (const char* sound : {"sfx_button_s", "sfx_tap_food"}) Clip("Sound", sound, 0.5f);
    Clip("Sound", "sfx_halloween_hammer_loop", 1);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  // Writes a clip as a JSON file that holds just its length in seconds. Tests may call it in
  // mid-run to make a missing clip appear.
  void Clip(const std::string& folder, const std::string& name, float length) {
    const auto file = root / "Audios" / folder / (name + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "{\"length\": " << length << "}";
  }
  // The music entry playing `name`, or nothing.
  static Sdk::AudioPtr Music(const std::string& name) {
    // Entries are looked up by id, so this tries ids 0 to 49 and compares clip names. The name is
    // the last part of the path: "bgm_map1/bgm_map1" is found as "bgm_map1".
    for (int id = 0; id < 50; ++id)
      if (auto audio = Sdk::GetMusicAudio(id); audio && audio->clip() && audio->clip()->Name() == name) return audio;
    return nullptr;
  }
  static float Heard(const Sdk::AudioPtr& audio) { return audio->audioSource()->Volume(); }
  // The extra step gives the load a frame to take effect before the caller looks at the entries.
  static void LoadScene() {
    engine::SceneManager::LoadScene("World");
    Step();
  }

  std::shared_ptr<testsupport::CapturingLogHandler> capture;
  std::filesystem::path root;
};

TEST_F(AudioFacadeTest, ClipsComeFromTheMusicAndSoundFolders) {
  EXPECT_EQ(AudioManager::Instance()->gameObject()->Name(), "Corvane.AudioManager (Singleton)");
  auto music = AudioManager::LoadAudio(AudioManager::AudioType::MUSIC, "bgm_map1/bgm_map1");
  ASSERT_TRUE(music);
  EXPECT_FLOAT_EQ(music->Length(), 60);
  EXPECT_TRUE(AudioManager::LoadAudio(AudioManager::AudioType::SOUND, "sfx_button_s"));
  // Both files exist, but under the other type's folder. The type alone picks the folder, with no
  // fallback to the other one.
  EXPECT_FALSE(AudioManager::LoadAudio(AudioManager::AudioType::SOUND, "bgm_map1/bgm_map1"));
  EXPECT_FALSE(AudioManager::LoadAudio(AudioManager::AudioType::MUSIC, "sfx_button_s"));
  EXPECT_TRUE(capture->Contains("Audios/BGM/sfx_button_s")) << "a missing clip is logged by its path";
}

TEST_F(AudioFacadeTest, LoadAudioKeepsNoClipAndRemembersNoMiss) {
  // A weak pointer watches the clip without keeping it alive. The returned strong pointer dies at
  // the end of this statement, so the clip expires unless something else holds it.
  std::weak_ptr<const engine::AudioClip> loaded = AudioManager::LoadAudio(AudioManager::AudioType::SOUND, "sfx_button_s");
  EXPECT_TRUE(loaded.expired()) << "nothing holds a clip that nobody uses";

  // A clip lives while it plays and is let go once its entry has left.
  const int click = AudioManager::PlaySound("sfx_button_s");
  ASSERT_GE(click, 0);
  std::weak_ptr<const engine::AudioClip> playing = Sdk::GetSoundAudio(click)->clip();
  EXPECT_FALSE(playing.expired());
  auto again = AudioManager::LoadAudio(AudioManager::AudioType::SOUND, "sfx_button_s");
  EXPECT_EQ(again.get(), playing.lock().get()) << "a clip still alive is shared";
  // This strong reference would keep the clip alive and make the expiry check below fail, so it
  // goes before the entry leaves.
  again.reset();
  // Three seconds are far more than the 0.5 s clip needs to end.
  Step(30, 0.1);
  ASSERT_FALSE(Sdk::GetSoundAudio(click));
  EXPECT_TRUE(playing.expired());

  // A name missing once is found as soon as its clip is there.
  EXPECT_FALSE(AudioManager::LoadAudio(AudioManager::AudioType::SOUND, "sfx_bell_get"));
  // The same name failed just before, so a remembered miss would make the next load fail too.
  Clip("Sound", "sfx_bell_get", 0.25f);
  auto bell = AudioManager::LoadAudio(AudioManager::AudioType::SOUND, "sfx_bell_get");
  ASSERT_TRUE(bell);
  EXPECT_FLOAT_EQ(bell->Length(), 0.25f);
}

TEST_F(AudioFacadeTest, MusicPersistsAcrossScenesAndCrossFadesOverOneSecond) {
  // With game time stopped, the fades below can advance on real time alone, as they must while the
  // game is paused.
  engine::Time::SetTimeScale(0);
  AudioManager::PlayMusic("bgm_map1/bgm_map1", true);
  auto map = Music("bgm_map1");
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->persist());
  EXPECT_TRUE(map->loop());
  Step(4, 0.25);
  EXPECT_FLOAT_EQ(Heard(map), 1);
  LoadScene();
  EXPECT_TRUE(Music("bgm_map1")) << "music survives scene loads";

  AudioManager::PlayMusic("missing/missing", true);
  EXPECT_FALSE(map->stopping()) << "a missing name leaves the current music alone";

  AudioManager::PlayMusic("bgm_choicewolrd/bgm_choicewolrd", true);
  auto choose = Music("bgm_choicewolrd");
  // Half a second into the one-second fade, the old track has dropped from 1 to 0.5 and the new
  // one has risen from 0 to 0.5.
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(Heard(map), 0.5f);
  EXPECT_FLOAT_EQ(Heard(choose), 0.5f);
  Step(2, 0.25);
  // At the full second the old entry is gone altogether, not merely silent.
  EXPECT_FALSE(Music("bgm_map1"));
  EXPECT_FLOAT_EQ(Heard(choose), 1);

  AudioManager::StopAllMusic();
  Step(4, 0.25);
  EXPECT_FALSE(Music("bgm_choicewolrd")) << "faded out over its own second";
}

TEST_F(AudioFacadeTest, SoundsPlayByNameAndLoopingOnesEndAtTheNextSceneLoad) {
  // A name without a clip gives -1, so ids from 0 upwards mean that a sound was started.
  EXPECT_EQ(AudioManager::PlaySound("sfx_missing"), -1);
  const int click = AudioManager::PlaySound("sfx_button_s");
  ASSERT_GE(click, 0);
  EXPECT_FALSE(Sdk::GetSoundAudio(click)->loop());
  const int hammer = AudioManager::PlaySound("sfx_halloween_hammer_loop", true);
  Step();
  EXPECT_FLOAT_EQ(Sdk::GetSoundAudio(click)->audioSource()->Volume(), 1) << "full volume at once";
  // Three seconds outlast both clips, 0.5 s and 1 s, so the looping sound survives through its
  // loop flag alone.
  Step(30, 0.1);
  EXPECT_FALSE(Sdk::GetSoundAudio(click)) << "a one-shot leaves when its clip ends";
  ASSERT_TRUE(Sdk::GetSoundAudio(hammer)) << "looping keeps it through window changes";

  // Unlike the persistent music above, a looping sound ends with its scene.
  LoadScene();
  EXPECT_FALSE(Sdk::GetSoundAudio(hammer));

  const int work = AudioManager::PlaySound("sfx_tap_food", true);
  AudioManager::StopSoundById(work);
  Step();
  EXPECT_FALSE(Sdk::GetSoundAudio(work));
  const int a = AudioManager::PlaySound("sfx_tap_food", true);
  const int b = AudioManager::PlaySound("sfx_button_s", true);
  AudioManager::StopAllSound(false);
  Step();
  EXPECT_FALSE(Sdk::GetSoundAudio(a) || Sdk::GetSoundAudio(b));
}

TEST_F(AudioFacadeTest, SwitchesHoldAcrossScenesAndGateResumes) {
  AudioManager::PlayMusic("bgm_map1/bgm_map1", true);
  Step();
  // An advert pauses music and resumes it afterwards.
  AudioManager::PauseAllMusic();
  Step();
  EXPECT_FALSE(Music("bgm_map1")->playing());
  AudioManager::Instance()->ResumeAllMusic();
  Step();
  EXPECT_TRUE(Music("bgm_map1")->playing());

  AudioManager::MusicClose(true);
  AudioManager::SoundClose(true);
  EXPECT_TRUE(Sdk::MusicClose() && Sdk::SoundClose());
  LoadScene();
  EXPECT_TRUE(AudioManager::MusicClose() && AudioManager::SoundClose()) << "held for the whole run";
  // Resuming must not override a closed switch. Music started while closed still gets an entry,
  // but a paused one, so it can begin once the switch opens.
  AudioManager::ResumeAllMusic();  // focus regained
  AudioManager::PlayMusic("bgm_choicewolrd/bgm_choicewolrd", true);
  Step();
  EXPECT_TRUE(Music("bgm_choicewolrd")->paused());
  EXPECT_FALSE(Music("bgm_choicewolrd")->audioSource()->IsPlaying());
  // A closed sound channel starts nothing and gives the same -1 as a missing clip; nothing is
  // queued for later.
  EXPECT_EQ(AudioManager::PlaySound("sfx_button_s"), -1);

  AudioManager::MusicClose(false);
  AudioManager::SoundClose(false);
  Step();
  EXPECT_TRUE(Music("bgm_choicewolrd")->audioSource()->IsPlaying());
  EXPECT_GE(AudioManager::PlaySound("sfx_button_s"), 0);

  // Enabling and disabling set the channel volumes, nothing else.
  AudioManager::SetMusicEnable(false);
  AudioManager::SetSoundEnable(false);
  EXPECT_FLOAT_EQ(Sdk::globalMusicVolume(), 0);
  EXPECT_FLOAT_EQ(Sdk::globalSoundsVolume(), 0);
  // The volume is 0 here while the close switch stays open, so the two ways of silencing music are
  // separate states.
  EXPECT_FALSE(AudioManager::MusicClose());
  AudioManager::SetMusicEnable(true);
  AudioManager::SetSoundEnable(true);
  EXPECT_FLOAT_EQ(Sdk::globalMusicVolume(), 1);
  EXPECT_FLOAT_EQ(Sdk::globalSoundsVolume(), 1);
}

}  // namespace

}  // namespace audio_facade_test
