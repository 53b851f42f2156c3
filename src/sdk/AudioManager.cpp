/*
 * Keeps the music and sound entries in two channels keyed by id and steps them every frame. All
 * static calls go through St(), which sets up the shared state and the scene object on first use.
 * Playing adds an entry and stopping marks it for a fade; StepChannel later removes what has
 * ended, and a scene load clears entries outright. Walks that call into entries use copies of the
 * channel, whose shared pointers keep each entry alive even if it is erased meanwhile.
 */
#include "sdk/AudioManager.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "sdk/DebugUtil.h"

namespace CorvaneKit::Audio {

namespace {
constexpr const char* kNullClip = "Sound Manager: Audio clip is null, cannot play music";
}

// Holds the class-wide values in one struct, so a reset is a single assignment and a new field
// starts over with the rest as long as it has a default here.
struct AudioManager::State {
  bool classReady = false;  // the class's first use has set everything up
  engine::Ref<AudioManager> _instance;
  float vol = 1;
  float musicVol = 1;
  float soundsVol = 1;
  Channel musicAudio;
  Channel soundsAudio;
  int nativeAudioInitID = -100;
  bool musicClose = false;
  bool soundClose = false;
  bool initialized = false;
  std::vector<int> _toBeRemoved;
  // The per-frame step's copy of a channel's entries, reused from frame to
  // frame; `_stepping` is set while a step walks it.
  std::vector<AudioManager::AudioPtr> _stepEntries;
  bool _stepping = false;
  bool ignoreDuplicateMusic = false;
  bool ignoreDuplicateSounds = false;
  bool hasFocus = true;
};

AudioManager::State& AudioManager::St() {
  static State state;
  if (!state.classReady) {
    state = State{};
    // Must be set before instance() and Init() run: both call St() again, and with the flag still
    // false that would recurse without end.
    state.classReady = true;
    // The counter lives in Audio, outside State, so replacing the state does not reset it. After a
    // world reset the ids start from 0 again.
    Audio::audioCounter = 0;
    // A fresh world starts the class over, as a new process would.
    engine::World::AddResetHook([] { state = State{}; });
    instance()->Init();
  }
  return state;
}

AudioManager* AudioManager::instance() {
  State& s = St();
  // St() may itself have created the instance on first use, in which case the check below finds it
  // already held.
  if (AudioManager* held = s._instance.Get()) return held;
  AudioManager* found = engine::FindObjectOfType<AudioManager>();
  if (!found) {
    engine::GameObject* go = engine::GameObject::Create("AudioManager");
    engine::DontDestroyOnLoad(go);
    found = go->AddComponent<AudioManager>();
  }
  s._instance = found;
  return found;
}

void AudioManager::Init() {
  State& s = St();
  // Guards a second call, which would otherwise empty the channels while their entries are still
  // playing.
  if (s.initialized) return;
  s.musicAudio.clear();
  s.soundsAudio.clear();
  s.ignoreDuplicateMusic = s.ignoreDuplicateSounds = false;
  s.initialized = true;
  // An instance found in the world was not marked by instance(), so it is made persistent here.
  engine::DontDestroyOnLoad(gameObject());
}

engine::GameObject* AudioManager::sceneObject() { return instance()->gameObject(); }

float AudioManager::globalVolume() { return St().vol; }
void AudioManager::globalVolume(float volume) { St().vol = volume; }
float AudioManager::globalMusicVolume() { return St().musicVol; }
void AudioManager::globalMusicVolume(float volume) { St().musicVol = volume; }
float AudioManager::globalSoundsVolume() { return St().soundsVol; }
void AudioManager::globalSoundsVolume(float volume) { St().soundsVol = volume; }
bool AudioManager::ignoreDuplicateMusic() { return St().ignoreDuplicateMusic; }
void AudioManager::ignoreDuplicateMusic(bool value) { St().ignoreDuplicateMusic = value; }
bool AudioManager::ignoreDuplicateSounds() { return St().ignoreDuplicateSounds; }
void AudioManager::ignoreDuplicateSounds(bool value) { St().ignoreDuplicateSounds = value; }
bool AudioManager::HasFocus() { return St().hasFocus; }

bool AudioManager::MusicClose() { return St().musicClose; }
void AudioManager::MusicClose(bool value) {
  // The flag has to change before ResumeAllMusic, which returns early while it is still true.
  St().musicClose = value;
  if (value)
    PauseAllMusic();
  else
    ResumeAllMusic();
}

bool AudioManager::SoundClose() { return St().soundClose; }
void AudioManager::SoundClose(bool value) {
  St().soundClose = value;
  // Sounds are stopped where music is paused: switching them back on restores none of the old ones
  // and just lets later PlaySound calls through.
  if (value) StopAllSounds();
}

AudioManager::Channel& AudioManager::Music() { return St().musicAudio; }
AudioManager::Channel& AudioManager::Sounds() { return St().soundsAudio; }

std::vector<AudioManager::AudioPtr> AudioManager::Entries(const Channel& channel) {
  std::vector<AudioPtr> entries;
  entries.reserve(channel.size());
  for (const auto& [id, audio] : channel) entries.push_back(audio);
  return entries;
}

// ---- playing ----

int AudioManager::PlayMusic(const engine::AudioClipPtr& clip, float volume, bool loop, bool persist,
                            float fadeInSeconds, float fadeOutSeconds, float currentMusicfadeOutSeconds,
                            engine::GameObject* sourceTransform) {
  if (!clip) DebugUtil::LogWarning(kNullClip);
  // The check comes before StopAllMusic, so a repeated request leaves the running track and its
  // settings as they are and returns its id. Entries whose source is gone do not count as
  // duplicates.
  if (ignoreDuplicateMusic())
    for (const AudioPtr& audio : Entries(Music()))
      if (audio->audioSource() && audio->audioSource()->Clip() == clip) return audio->audioID();
  // Comes before the new entry is added, so the fade-out hits the old tracks alone and the two
  // overlap as a crossfade.
  StopAllMusic(currentMusicfadeOutSeconds);
  auto audio =
      std::make_shared<Audio>(Audio::AudioType::Music, clip, loop, persist, volume, fadeInSeconds, fadeOutSeconds,
                              sourceTransform);
  Music()[audio->audioID()] = audio;
  // Music started while switched off is kept as a paused entry, which the step does not drop, so
  // MusicClose(false) brings it up.
  if (MusicClose()) audio->Pause();
  return audio->audioID();
}

int AudioManager::PlaySound(const engine::AudioClipPtr& clip, float volume, bool loop,
                            engine::GameObject* sourceTransform, float pitch) {
  if (!clip) DebugUtil::LogWarning(kNullClip);
  // Nothing is created, and -1 cannot clash with an entry id, since those count up from 0.
  if (SoundClose()) return -1;
  if (ignoreDuplicateSounds())
    for (const AudioPtr& audio : Entries(Sounds()))
      if (audio->audioSource() && audio->audioSource()->Clip() == clip) return audio->audioID();
  // Both fade times are 0: the sound reaches its volume at its first step, and a stop takes effect
  // at the next one.
  auto audio = std::make_shared<Audio>(Audio::AudioType::Sound, clip, loop, false, volume, 0.f, 0.f, sourceTransform);
  // The pitch is set after construction because the constructor is what creates the source it
  // belongs to.
  audio->SetPitch(pitch);
  Sounds()[audio->audioID()] = audio;
  return audio->audioID();
}

int AudioManager::PlaySound(const engine::AudioClipPtr& clip, bool loop, float pitch) {
  return PlaySound(clip, 1.f, loop, nullptr, pitch);
}

int AudioManager::PlaySound(const std::string& soundName) { return PlaySound(engine::AudioClip::Load(soundName)); }

// ---- stopping, pausing ----

void AudioManager::StopAllMusic(float fadeOutSeconds) {
  for (const AudioPtr& audio : Entries(Music())) {
    // A positive time replaces the entry's own fade-out time for good; 0 or less leaves each entry
    // with its own.
    if (fadeOutSeconds > 0) audio->fadeOutSeconds(fadeOutSeconds);
    audio->Stop();
  }
}

void AudioManager::StopAllSounds() {
  for (const AudioPtr& audio : Entries(Sounds())) audio->Stop();
}

void AudioManager::StopAll(float fadeOutSeconds) {
  StopAllMusic(fadeOutSeconds);
  StopAllSounds();
}

void AudioManager::StopSoundById(int soundId) {
  // Lets a caller pass back the -1 of a refused PlaySound without checking it.
  if (soundId < 0) return;
  if (AudioPtr audio = GetSoundAudio(soundId)) audio->Stop();
}

void AudioManager::PauseAllMusic() {
  for (const AudioPtr& audio : Entries(Music())) audio->Pause();
}

void AudioManager::ResumeAllMusic() {
  // A general resume, such as ResumeAll, must not bring back music the switch has turned off.
  if (MusicClose()) return;
  for (const AudioPtr& audio : Entries(Music())) audio->Resume();
}

void AudioManager::PauseAllSounds() {
  for (const AudioPtr& audio : Entries(Sounds())) audio->Pause();
}

void AudioManager::ResumeAllSounds() {
  for (const AudioPtr& audio : Entries(Sounds())) audio->Resume();
}

void AudioManager::PauseAll() {
  PauseAllMusic();
  PauseAllSounds();
}

void AudioManager::ResumeAll() {
  ResumeAllMusic();
  ResumeAllSounds();
}

// ---- look-ups ----

AudioManager::AudioPtr AudioManager::Find(Channel& channel, int audioID) {
  auto it = channel.find(audioID);
  return it == channel.end() ? nullptr : it->second;
}

AudioManager::AudioPtr AudioManager::Find(Channel& channel, const engine::AudioClipPtr& clip) {
  // Compares clip(), which falls back to the clip given at creation, so an entry is found even
  // after its source was destroyed. With several matches, the first in the channel's order wins.
  for (const auto& [id, audio] : channel)
    if (audio->clip() == clip) return audio;
  return nullptr;
}

AudioManager::AudioPtr AudioManager::GetAudio(int audioID) {
  // Both channels draw ids from one counter, so at most one of them can hold this id.
  if (AudioPtr audio = GetMusicAudio(audioID)) return audio;
  return GetSoundAudio(audioID);
}
AudioManager::AudioPtr AudioManager::GetMusicAudio(int audioID) { return Find(Music(), audioID); }
AudioManager::AudioPtr AudioManager::GetSoundAudio(int audioID) { return Find(Sounds(), audioID); }

AudioManager::AudioPtr AudioManager::GetAudio(const engine::AudioClipPtr& clip) {
  // Unlike an id, a clip may be in both channels at once; the music entry then hides the sound.
  if (AudioPtr audio = GetMusicAudio(clip)) return audio;
  return GetSoundAudio(clip);
}
AudioManager::AudioPtr AudioManager::GetMusicAudio(const engine::AudioClipPtr& clip) { return Find(Music(), clip); }
AudioManager::AudioPtr AudioManager::GetSoundAudio(const engine::AudioClipPtr& clip) { return Find(Sounds(), clip); }

bool AudioManager::AnyMusicPlaying() {
  for (const AudioPtr& audio : Entries(Music())) {
    // Refreshes playing() from the source, which may have ended since the last frame. The call is
    // a full step, so it also moves the entry's fade on.
    audio->Update();
    if (audio->playing()) return true;
  }
  return false;
}

// Counts down from -100: the first call gives -100, the next -101. These stay clear of the entry
// ids, which start at 0, and of the -1 from PlaySound.
int AudioManager::GetNativeAudioId() { return St().nativeAudioInitID--; }

// ---- frame and scene ----

void AudioManager::StepChannel(Channel& channel) {
  State& s = St();
  // The walk goes over a copy, so a stop or play from within it does not
  // disturb it; the copy and the removal list are reused, so a step
  // allocates nothing once they have grown to the channel's size. A step
  // started from within a step (nothing does so today) takes lists of its own.
  const bool nested = s._stepping;
  std::vector<AudioPtr> ownEntries;
  std::vector<int> ownRemoved;
  std::vector<AudioPtr>& entries = nested ? ownEntries : s._stepEntries;
  std::vector<int>& removed = nested ? ownRemoved : s._toBeRemoved;
  s._stepping = true;
  entries.clear();
  for (const auto& [id, audio] : channel) entries.push_back(audio);
  for (const AudioPtr& audio : entries) {
    audio->Update();
    // A paused entry may well report not playing, so both flags must be false before it goes.
    if (!audio->playing() && !audio->paused()) {
      engine::Destroy(audio->audioSource());
      removed.push_back(audio->audioID());
    }
  }
  // Erasing waits until the walk is over. Anyone still holding the AudioPtr keeps a valid object,
  // but it is no longer stepped.
  for (int id : removed) channel.erase(id);
  removed.clear();
  // Clearing keeps the capacity and lets go of the entries the channel dropped.
  entries.clear();
  // A nested step puts back true for the step around it, and the outermost one puts back false.
  s._stepping = nested;
}

void AudioManager::Update() {
  StepChannel(Music());
  StepChannel(Sounds());
}

void AudioManager::OnSceneLoaded() {
  Channel& music = Music();
  // activated() turns true at an entry's first step, so music started during the load and not yet
  // stepped survives even without persist. The rest is cut at once, without a fade.
  for (const AudioPtr& audio : Entries(music))
    if (!audio->persist() && audio->activated()) {
      engine::Destroy(audio->audioSource());
      music.erase(audio->audioID());
    }
  // Sounds carry no such exception; all of them end with the scene change.
  for (const AudioPtr& audio : Entries(Sounds())) engine::Destroy(audio->audioSource());
  Sounds().clear();
}

void AudioManager::OnEnable() {
  // Registered on enable and removed on disable, so switching the component off and on does not
  // leave two listeners behind.
  sceneListener = engine::SceneManager::AddSceneLoadedListener([](const std::string&) { OnSceneLoaded(); });
}

void AudioManager::OnDisable() {
  engine::SceneManager::RemoveSceneLoadedListener(sceneListener);
  sceneListener = 0;
}

// Audio::Update reads this flag before it trusts a source's own playing state.
void AudioManager::OnApplicationFocus(bool focused) { St().hasFocus = focused; }

}  // namespace CorvaneKit::Audio
