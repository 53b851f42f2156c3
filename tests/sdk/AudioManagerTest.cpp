/*
 * Plays music and sounds through the static AudioManager calls in a stepped world and checks what
 * their sources would let a listener hear. A play call returns an id, the test advances frames of
 * known length, and the entry is then looked up by that id; a null result means that it has left
 * its channel. Requests such as a stop only mark an entry, and the next step carries them out, so
 * most checks come after a Step. The manager, its ids and the global settings belong to the world,
 * which some tests reset between cases to start again from id 0.
 */
#include "sdk/AudioManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "support/engine/WorldTest.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

using CorvaneKit::Audio::Audio;
using CorvaneKit::Audio::AudioManager;
using engine::AudioClip;
using engine::AudioClipPtr;

class AudioManagerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // An empty scene, so that loading "Other" shows only what the load itself does to the playing
    // entries.
    engine::SceneManager::RegisterBuilder("Other", [] {});
    // The tests that reset the world set this again before they time a fade.
    engine::Time::SetTimeScale(0);  // every fade below runs in real time
  }
  // The length is in seconds. The default of 10 outlasts the time these tests play, so a clip ends
  // by itself only where a test gives it a shorter length.
  static AudioClipPtr Clip(const std::string& name, float length = 10) { return AudioClip::Create(name, length); }
  // The volume the source is given (own volume under the global ones).
  static float Heard(int id) {
    auto audio = AudioManager::GetAudio(id);
    // Real volumes are not negative, so -1 stands apart from a silent entry, which gives 0. It
    // covers both a missing entry and an entry without a source.
    return audio && audio->audioSource() ? audio->audioSource()->Volume() : -1;
  }
  static int MusicCount() { return CountIn(true); }
  static int SoundCount() { return CountIn(false); }
  static int CountIn(bool music) {
    int n = 0;
    // Counts by trying ids 0 to 99, which is enough because ids start at 0 and a test plays only a
    // few clips. An entry with an id of 100 or more would not be counted.
    for (int id = 0; id < 100; ++id)
      n += (music ? AudioManager::GetMusicAudio(id) : AudioManager::GetSoundAudio(id)) != nullptr;
    return n;
  }
  // Runs n frames of a quarter second. 0.25 is exact in binary, so fade steps add up without
  // rounding error.
  static void Quarters(int n) { Step(n, 0.25); }
};

TEST_F(AudioManagerTest, TheManagerIsOnePersistentObjectAndIdsNeverMeet) {
  AudioManager* manager = AudioManager::instance();
  EXPECT_EQ(manager->gameObject()->Name(), "AudioManager");
  EXPECT_TRUE(manager->gameObject()->IsPersistent());
  EXPECT_EQ(AudioManager::instance(), manager);
  EXPECT_EQ(AudioManager::sceneObject(), manager->gameObject());

  const int music = AudioManager::PlayMusic(Clip("m"));
  const int sound = AudioManager::PlaySound(Clip("s"));
  const int second = AudioManager::PlaySound(Clip("s2"));
  EXPECT_EQ(music, 0);
  EXPECT_EQ(sound, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(AudioManager::GetAudio(sound)->audioType(), Audio::AudioType::Sound);
  EXPECT_EQ(AudioManager::GetMusicAudio(sound), nullptr);
  EXPECT_EQ(AudioManager::GetAudio(99), nullptr);
  // These ids count down from -100, away from the channel ids that count up from 0 and from the -1
  // that a refused sound returns.
  EXPECT_EQ(AudioManager::GetNativeAudioId(), -100);
  EXPECT_EQ(AudioManager::GetNativeAudioId(), -101);

  // A manager already in the world is the one used.
  engine::World::Reset();
  auto* placed = engine::GameObject::Create("Sound")->AddComponent<AudioManager>();
  EXPECT_EQ(AudioManager::instance(), placed);
  EXPECT_TRUE(placed->gameObject()->IsPersistent());
  EXPECT_EQ(AudioManager::PlayMusic(Clip("m")), 0) << "a fresh world counts ids from 0 again";
}

TEST_F(AudioManagerTest, NewMusicCrossFadesWithTheOldInRealTime) {
  // Rows: quarter seconds after the new music starts; the old music's heard
  // volume (-1: it has left its channel) and the new one's.
  struct Row {
    int quarters;
    float oldVolume, newVolume;
  };
  const struct {
    float currentMusicfadeOutSeconds;
    std::vector<Row> rows;
  } cases[] = {
      {-1, {{1, 0.75f, 0.25f}, {2, 0.5f, 0.5f}, {3, 0.25f, 0.75f}, {4, -1, 1}, {5, -1, 1}}},  // each its own 1 s
      {0.5f, {{1, 0.5f, 0.25f}, {2, -1, 0.5f}, {4, -1, 1}}},  // a shorter fade-out for the old one
  };
  for (const auto& c : cases) {
    engine::World::Reset();
    engine::Time::SetTimeScale(0);
    // Relies on the default fade-in of 1 s, which is why four quarters bring the old music to full
    // volume before the new one starts.
    const int old = AudioManager::PlayMusic(Clip("old"), 1, true, true);
    EXPECT_EQ(Heard(old), 0) << "a new entry starts silent";
    Quarters(4);
    ASSERT_EQ(Heard(old), 1);
    // The last argument replaces the fade-out time of the music being pushed out; -1 leaves that
    // music its own. With 0.5, a quarter second takes the old volume from 1 to 0.5, and the second
    // quarter ends it.
    const int fresh = AudioManager::PlayMusic(Clip("new"), 1, true, true, 1, 1, c.currentMusicfadeOutSeconds);
    int done = 0;
    for (const Row& row : c.rows) {
      // Rows give times since the start, so only the difference is stepped: after the row for 2
      // quarters, the row for 4 runs two more.
      Quarters(row.quarters - done);
      done = row.quarters;
      SCOPED_TRACE(testing::Message() << row.quarters << "/4 s, old fade-out " << c.currentMusicfadeOutSeconds);
      EXPECT_FLOAT_EQ(Heard(old), row.oldVolume);
      EXPECT_FLOAT_EQ(Heard(fresh), row.newVolume);
    }
    EXPECT_EQ(MusicCount(), 1);
    EXPECT_TRUE(AudioManager::GetMusicAudio(fresh)->playing());
  }
}

TEST_F(AudioManagerTest, GlobalVolumesActAtOnceWithoutStoppingAnything) {
  // Zero fade times put the volume at its target in one Step, so the figures below show the global
  // factors alone.
  const int music = AudioManager::PlayMusic(Clip("m"), 0.5f, true, true, 0, 0);
  const int sound = AudioManager::PlaySound(Clip("s"), 1.f, true);
  Step();
  EXPECT_FLOAT_EQ(Heard(music), 0.5f);
  EXPECT_FLOAT_EQ(Heard(sound), 1);
  AudioManager::globalVolume(0.5f);
  AudioManager::globalSoundsVolume(0.5f);
  // The factors multiply. The sound is heard at 1 * 0.5 * 0.5 = 0.25, and the music at 0.5 * 0.5 *
  // 0 = 0.
  AudioManager::globalMusicVolume(0);
  Step();
  EXPECT_FLOAT_EQ(Heard(music), 0);
  EXPECT_FLOAT_EQ(Heard(sound), 0.25f);
  EXPECT_TRUE(AudioManager::AnyMusicPlaying()) << "silenced music still plays";
  EXPECT_EQ(MusicCount(), 1);
}

TEST_F(AudioManagerTest, MuteSwitches) {
  // One story told as a table: each row acts, one quarter second runs, then
  // the current music entry and both channels are checked.
  int music = -1, played = 0;
  float heldAt = 0;  // where paused music stands
  // Looks the entry up at each call, so it follows `music` when a later row replaces it with a new
  // id.
  auto source = [&] { return AudioManager::GetAudio(music)->audioSource(); };
  struct Row {
    const char* what;
    std::function<void()> act;
    bool musicPlaying, musicPaused;
    int musicCount, soundCount;
    // Runs after the row's frame, for rows that need more than the shared checks; the default does
    // nothing.
    std::function<void()> check = [] {};
  };
  // The order matters, because a row starts from the state that the rows before it left. For
  // example, music registered while muted stands at 0, and the row that unmutes it finds it at
  // 0.25 after its one quarter-second frame.
  const std::vector<Row> rows = {
      {"music and a looping sound play",
       [&] {
         music = AudioManager::PlayMusic(Clip("m"), 1, true, true, 0, 0);
         // This form takes the loop flag straight after the clip, with no volume.
         AudioManager::PlaySound(Clip("s"), true);
       },
       true, false, 1, 1},
      {"music muted: paused and kept",
       [&] {
         AudioManager::MusicClose(true);
         // Read at the moment of muting, before the row's frame runs, so an equal time afterwards
         // proves that the clip did not move on.
         heldAt = source()->PlaybackTime();
       },
       false, true, 1, 1, [&] { EXPECT_FLOAT_EQ(source()->PlaybackTime(), heldAt); }},
      {"focus or an advert resumes nothing while muted",
       [] {
         // Both calls must leave the music paused, since the mute switch outranks a general
         // resume.
         AudioManager::ResumeAllMusic();
         AudioManager::ResumeAll();
       },
       false, true, 1, 1, [&] { EXPECT_FLOAT_EQ(source()->PlaybackTime(), heldAt); }},
      {"new music while muted is registered paused; the old one fades out and leaves",
       [&] { music = AudioManager::PlayMusic(Clip("m2"), 1, true, true, 0, 0); },
       false, true, 1, 1, [&] { EXPECT_FLOAT_EQ(source()->PlaybackTime(), 0); }},
      {"unmuted: resumes from where it stood", [] { AudioManager::MusicClose(false); }, true, false, 1, 1,
       [&] { EXPECT_FLOAT_EQ(source()->PlaybackTime(), 0.25f); }},
      {"sounds muted: playing sounds stop", [] { AudioManager::SoundClose(true); }, true, false, 1, 0},
      {"no sound is made while muted", [&] { played = AudioManager::PlaySound(Clip("s")); }, true, false, 1, 0,
       [&] { EXPECT_EQ(played, -1); }},
      {"unmuting starts nothing", [] { AudioManager::SoundClose(false); }, true, false, 1, 0},
      {"sounds play again", [&] { played = AudioManager::PlaySound(Clip("s"), true); }, true, false, 1, 1,
       [&] { EXPECT_GE(played, 0); }},
      {"pausing music without the switch", [] { AudioManager::PauseAllMusic(); }, false, true, 1, 1},
      {"and resuming it", [] { AudioManager::ResumeAllMusic(); }, true, false, 1, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.act();
    Quarters(1);
    auto entry = AudioManager::GetAudio(music);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->playing(), row.musicPlaying);
    EXPECT_EQ(entry->paused(), row.musicPaused);
    // The entry's own flag and the engine source are checked separately, so that they cannot drift
    // apart unnoticed.
    EXPECT_EQ(entry->audioSource()->IsPlaying(), row.musicPlaying);
    EXPECT_EQ(MusicCount(), row.musicCount);
    EXPECT_EQ(SoundCount(), row.soundCount);
    row.check();
  }
}

TEST_F(AudioManagerTest, SoundsStartAtFullVolumeAndStopInTheNextStep) {
  auto* carrier = engine::GameObject::Create("cooker");
  const int own = AudioManager::PlaySound(Clip("s"), 1.f, false, nullptr, 1.5f);
  const int placed = AudioManager::PlaySound(Clip("p"), 1.f, true, carrier);
  // Without a carrier the source sits on the manager's own object and is not positional, hence the
  // spatial blend of 0 below.
  EXPECT_EQ(AudioManager::GetAudio(own)->audioSource()->gameObject(), AudioManager::sceneObject());
  EXPECT_FLOAT_EQ(AudioManager::GetAudio(own)->audioSource()->Pitch(), 1.5f);
  EXPECT_FLOAT_EQ(AudioManager::GetAudio(own)->audioSource()->SpatialBlend(), 0);
  EXPECT_EQ(AudioManager::GetAudio(placed)->audioSource()->gameObject(), carrier);
  EXPECT_FLOAT_EQ(AudioManager::GetAudio(placed)->audioSource()->SpatialBlend(), 1) << "positional on its carrier";
  Step();
  EXPECT_FLOAT_EQ(Heard(own), 1);

  // Ids without an entry are ignored. -1 matters here because it is what PlaySound returns while
  // sounds are muted, and a caller may pass it straight back.
  AudioManager::StopSoundById(-1);
  AudioManager::StopSoundById(12345);
  AudioManager::StopSoundById(placed);
  // The stop has only been requested, so the entry can still be found until the next Step removes
  // it.
  EXPECT_TRUE(AudioManager::GetAudio(placed)->stopping());
  Step();
  EXPECT_EQ(AudioManager::GetAudio(placed), nullptr);
  EXPECT_EQ(carrier->GetComponent<engine::AudioSource>(), nullptr) << "its source is destroyed";
  EXPECT_NE(AudioManager::GetAudio(own), nullptr);
}

TEST_F(AudioManagerTest, FinishedClipsLeaveTheirChannelButNotWhileFocusIsLost) {
  const int shortSound = AudioManager::PlaySound(Clip("short", 0.5f));
  const int looped = AudioManager::PlaySound(Clip("loop", 0.5f), true);
  // 0.75 s is longer than both 0.5 s clips, so only looping can keep the second one.
  Quarters(3);
  EXPECT_EQ(AudioManager::GetAudio(shortSound), nullptr) << "ended and removed";
  EXPECT_NE(AudioManager::GetAudio(looped), nullptr);

  engine::World::SendApplicationFocus(false);
  const int ending = AudioManager::PlaySound(Clip("short", 0.5f));
  // With 5 s of clip and about 1 s of frames, this one cannot end by itself; if it is gone, the
  // stop removed it.
  const int stopped = AudioManager::PlaySound(Clip("stopped", 5));
  Step();
  AudioManager::StopSoundById(stopped);
  // The 0.5 s clip is over by now, yet its entry must still report that it plays, because silence
  // without focus does not count as an end.
  Quarters(4);
  ASSERT_NE(AudioManager::GetAudio(ending), nullptr) << "an end without focus goes unseen";
  EXPECT_TRUE(AudioManager::GetAudio(ending)->playing());
  EXPECT_EQ(AudioManager::GetAudio(stopped), nullptr) << "a stop is carried out as usual";
  engine::World::SendApplicationFocus(true);
  Step();
  EXPECT_EQ(AudioManager::GetAudio(ending), nullptr);
}

// The per-frame step walks a copy it keeps from frame to frame: each frame it
// must step every entry once and drop exactly the ones that ended, however
// many leave together and however the channel changed since the last frame.
TEST_F(AudioManagerTest, EachStepStepsEveryEntryOnceAndDropsExactlyTheEndedOnes) {
  std::vector<int> ids;
  // Looping, so these nine leave only when the test stops them.
  for (int i = 0; i < 9; ++i) ids.push_back(AudioManager::PlaySound(Clip("s" + std::to_string(i)), true));
  Step();
  // Frame by frame: which entries stop (leave) and which pause (stay).
  struct Frame {
    std::vector<int> stop, pause;
  };
  // The leaving entries sit in different places: three neighbours at the front, then three
  // scattered ones including the last, then a single one while its neighbour 7 pauses.
  const std::vector<Frame> frames{{{0, 1, 2}, {3}}, {{4, 6, 8}, {}}, {{5}, {7}}};
  // Keeps its marks across frames, so all nine entries are checked again after each Step,
  // including those that left earlier.
  std::vector<bool> gone(ids.size(), false);
  for (const Frame& f : frames) {
    for (int i : f.stop) AudioManager::StopSoundById(ids[i]);
    for (int i : f.pause) AudioManager::GetAudio(ids[i])->Pause();
    // A sound started between frames joins the next walk.
    const int fresh = AudioManager::PlaySound(Clip("fresh"));
    Step();
    for (int i : f.stop) gone[i] = true;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      SCOPED_TRACE("entry " + std::to_string(i));
      EXPECT_EQ(AudioManager::GetAudio(ids[i]) == nullptr, gone[i]);
    }
    ASSERT_NE(AudioManager::GetAudio(fresh), nullptr);
    EXPECT_TRUE(AudioManager::GetAudio(fresh)->activated()) << "stepped in its first frame";
    // Only marks the sound; it leaves in the next Step, together with the entries stopped for that
    // frame. The last one needs the extra Step after the loop.
    AudioManager::StopSoundById(fresh);
  }
  Step();
  // Of the nine, 0, 1, 2, 4, 5, 6 and 8 were stopped, which leaves 3 and 7.
  EXPECT_EQ(SoundCount(), 2) << "the two paused entries stay";
}

TEST_F(AudioManagerTest, SceneLoadsKeepPersistentAndUnsteppedMusicAndDropEverySound) {
  // A behaviour that plays music after the manager's step of the same frame.
  struct LatePlayer : engine::Behaviour {
    std::function<void()> play;
    void LateUpdate() override {
      // The exchange empties `play` before the call, so the music starts once although LateUpdate
      // runs again in later frames.
      if (play) std::exchange(play, nullptr)();
    }
  };
  const int persistent = AudioManager::PlayMusic(Clip("p"), 1, true, true);
  Step();  // heard a little, so its stop below fades
  const int plain = AudioManager::PlayMusic(Clip("q"), 1, true, false);  // stops the first one
  const int loopSound = AudioManager::PlaySound(Clip("s"), true);
  const int pausedSound = AudioManager::PlaySound(Clip("t"), true);
  AudioManager::GetAudio(pausedSound)->Pause();
  Step();
  int unstepped = -1;
  auto* late = engine::GameObject::Create("late")->AddComponent<LatePlayer>();
  // The 100 s fade-out applies to the current music, `plain`. It cannot fade away within this
  // test, so its absence below must come from the scene load.
  late->play = [&] { unstepped = AudioManager::PlayMusic(Clip("u"), 1, true, false, 1, 1, 100); };
  // The load takes effect within the next Step, after LateUpdate has played the late music; that
  // is how an entry can exist at the load without having been stepped.
  engine::SceneManager::LoadScene("Other");
  Step();
  EXPECT_NE(AudioManager::GetAudio(persistent), nullptr) << "still fading out, persistent";
  EXPECT_EQ(AudioManager::GetAudio(plain), nullptr) << "stepped and not persistent";
  EXPECT_NE(AudioManager::GetAudio(unstepped), nullptr) << "not yet stepped when the scene loaded";
  EXPECT_EQ(AudioManager::GetAudio(loopSound), nullptr);
  EXPECT_EQ(AudioManager::GetAudio(pausedSound), nullptr);
  EXPECT_EQ(SoundCount(), 0);
  // One source each for the persistent and the unstepped music; the sources of the dropped entries
  // must be gone from the manager's object too.
  EXPECT_EQ(AudioManager::sceneObject()->GetComponents<engine::AudioSource>().size(), 2u);

  // This frame steps the late music, which takes away its protection, so the second load drops it.
  Step();
  engine::SceneManager::LoadScene("Other");
  Step();
  EXPECT_EQ(AudioManager::GetAudio(unstepped), nullptr) << "stepped by now";
}

TEST_F(AudioManagerTest, SetVolumeFadeTimesAndLimits) {
  // fade-in 1 s, fade-out 0.5 s; from 0.5, half a second later.
  const struct {
    // The optional second argument of SetVolume is the fade time and the third is the starting
    // volume. Going from 0.5 to 0.1 over 1 s gives 0.3 at the half second, and going from a start
    // of 0 to 1 over 1 s gives 0.5.
    std::function<void(Audio&)> set;
    float after;
  } cases[] = {
      {[](Audio& a) { a.SetVolume(1); }, 1.f},          // up: over the fade-out time (0.5 s)
      {[](Audio& a) { a.SetVolume(0.1f); }, 0.3f},      // down: over the fade-in time (1 s)
      {[](Audio& a) { a.SetVolume(0.5f, 0.5f); }, 0.5f},
      {[](Audio& a) { a.SetVolume(2, 0.5f); }, 1.f},     // limited to 1
      {[](Audio& a) { a.SetVolume(-1, 0); }, 0.f},       // limited to 0, at once
      {[](Audio& a) { a.SetVolume(1, 1, 0); }, 0.5f},    // from a given start
  };
  for (const auto& c : cases) {
    engine::World::Reset();
    engine::Time::SetTimeScale(0);
    const int id = AudioManager::PlayMusic(Clip("m"), 0.5f, true, true, 1, 0.5f);
    // One second completes the fade-in, so all cases start from a steady 0.5.
    Quarters(4);
    ASSERT_FLOAT_EQ(Heard(id), 0.5f);
    c.set(*AudioManager::GetAudio(id));
    Quarters(2);
    EXPECT_NEAR(Heard(id), c.after, 1e-5);
  }
}

TEST_F(AudioManagerTest, OddInputsArePlayedSafely) {
  // A null clip is not refused: it stops the current music, then its entry
  // finds nothing playing and leaves.
  const int music = AudioManager::PlayMusic(Clip("m"), 1, true, true, 0, 0);
  Step();
  const int none = AudioManager::PlayMusic(nullptr);
  // The null clip still gets an id and an entry; only the next Step finds nothing playing and
  // removes it.
  EXPECT_NE(AudioManager::GetAudio(none), nullptr);
  Step();
  EXPECT_EQ(AudioManager::GetAudio(none), nullptr);
  EXPECT_EQ(AudioManager::GetAudio(music), nullptr);
  // Ids 0 and 1 went to the music and to the null clip, and 2 shows that a sound without a clip
  // uses up an id as well.
  EXPECT_EQ(AudioManager::PlaySound(std::string("Audios/none")), 2) << "a missing name plays a null clip";

  // With duplicates ignored, the same clip reuses its entry.
  AudioManager::ignoreDuplicateMusic(true);
  auto clip = Clip("dup");
  const int first = AudioManager::PlayMusic(clip, 1, true);
  // The same clip object returns the existing id instead of cross-fading with itself.
  EXPECT_EQ(AudioManager::PlayMusic(clip, 1, true), first);
  EXPECT_EQ(AudioManager::GetAudio(clip)->audioID(), first);

  // An entry whose source went away makes a new one when played again.
  auto entry = AudioManager::GetAudio(first);
  engine::DestroyImmediate(entry->audioSource());
  // The entry reports a destroyed source as null and keeps its clip, which is what lets Play build
  // a new source below.
  EXPECT_EQ(entry->audioSource(), nullptr);
  EXPECT_EQ(entry->clip(), clip);
  entry->Play();
  ASSERT_NE(entry->audioSource(), nullptr);
  EXPECT_TRUE(entry->audioSource()->IsPlaying());

  // A carrier that went away leaves nothing playing and the entry leaves.
  auto* carrier = engine::GameObject::Create("carrier");
  const int placed = AudioManager::PlaySound(Clip("p"), 1.f, true, carrier);
  engine::DestroyImmediate(carrier);
  // Here Play has no carrier to put a source on, unlike the case above, so the entry is dropped by
  // the next Step.
  AudioManager::GetAudio(placed)->Play();
  Step();
  EXPECT_EQ(AudioManager::GetAudio(placed), nullptr);
}

}  // namespace
