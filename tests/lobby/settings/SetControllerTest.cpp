// The settings window: the audio switches reach the save and the audio
// facade and survive a restart together with the language; the discard
// mode, the Facebook link, player support and the texts of the window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "app/EventDispatcher.h"
#include "app/RedPointCenter.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "lobby/settings/ChooseLanguageController.h"
#include "lobby/settings/CookingDiscardSelectController.h"
#include "lobby/settings/CookingDiscardTextTipController.h"
#include "lobby/settings/LanguageItemController.h"
#include "lobby/settings/SetController.h"
#include "lobby/settings/SettingsSeams.h"
#include "lobby/support/ContactUsController.h"
#include "sdk/AudioManager.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
#include "sdk/Utils.h"
#include "support/engine/WorldTest.h"
#include "ui/WaitingController.h"
#include "world/ClientMgr.h"

namespace settingstest {
namespace {

using namespace Corvane;
using BiEventRM9 = RMBI::BiEventRM9;

// Opens the settings window through its own entry point and reads the state of its switches. The
// tests then drive it with taps and look at the save, the audio facade, the queued events and the
// open windows.
class SetControllerTest : public SettingsFixture {
 protected:
  // Returns null after a non-fatal failure, so a test should assert on the window before it taps
  // anything in it.
  SetController* OpenSet() {
    SetController* window = SetController::Open();
    EXPECT_NE(window, nullptr);
    Step(30);  // the open animation
    return window;
  }
  // The music or sound icon: "sp1" (on) or "sp2" (off), and which one the button shows.
  static std::string Icon(SetController* w, const std::string& button) {
    const bool on = Shown(Find(w, "Set/ButtonObject/" + button + "/sp1"));
    const bool off = Shown(Find(w, "Set/ButtonObject/" + button + "/sp2"));
    // Exactly one of the two icons may be visible. Any other state gives a text that matches
    // neither "on" nor "off", so the comparison fails with a readable value.
    if (on == off) return "both or neither";
    return on ? "on" : "off";
  }
};

// Takes the place of the services behind the settings window. Its public fields decide what the
// calls answer, and counters and lists keep what was asked for. A test owns the object and
// installs its address, so it has to be uninstalled before the object goes out of scope.
class RecordingServices : public ISettingsServices {
 public:
  bool OpenFacebookLoginPrompt(bool second, std::string_view source) override {
    prompts.push_back(std::string(second ? "second/" : "first/") + std::string(source));
    return true;
  }
  // Nothing is called back from here. Both callbacks are kept, and the test runs one of them later
  // to play the end of the sign-in. The return value says only whether it started.
  bool BindApple(std::function<void(bool)> done, std::function<void()> cancelled) override {
    appleDone = std::move(done);
    appleCancelled = std::move(cancelled);
    return appleStarts;
  }
  bool OpenAccountDeletion(bool) override { return false; }
  bool CanSaveProgress() override { return canSave; }
  // Counts the request even when it answers false, so a test can tell a refused opening from a
  // button that did nothing.
  bool OpenSaveProgress() override {
    ++saveWindows;
    return saveOpens;
  }
  void SetAdSpecialOrder() override { ++specialOrders; }
  bool canSave = true, saveOpens = true;
  int saveWindows = 0;
  std::vector<std::string> prompts;
  bool appleStarts = true;
  std::function<void(bool)> appleDone;
  std::function<void()> appleCancelled;
  int specialOrders = 0;
};

TEST_F(SetControllerTest, MusicSoundAndLanguageChosenInTheWindowSurviveARestart) {
  SetController* set = OpenSet();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Icon(set, "ButtonMusic"), "on");
  EXPECT_EQ(Icon(set, "ButtonSound"), "on");

  // Both switches start on, so one tap each turns them off. The facade, the icons and the events
  // are then checked separately, since each could miss the change on its own.
  Tap(set, "Set/ButtonObject/ButtonMusic");
  Tap(set, "Set/ButtonObject/ButtonSound");
  EXPECT_TRUE(AudioManager::MusicClose());
  EXPECT_TRUE(AudioManager::SoundClose());
  EXPECT_EQ(Icon(set, "ButtonMusic"), "off");
  EXPECT_EQ(Icon(set, "ButtonSound"), "off");
  // The event lists hold everything queued so far in this test, so a size of one also shows that a
  // tap reports once.
  auto music = EventsOf(BiEventRM9::GAME_EVENT_MUSIC_SET);
  auto sound = EventsOf(BiEventRM9::GAME_EVENT_SOUND_SET);
  ASSERT_EQ(music.size(), 1u);
  ASSERT_EQ(sound.size(), 1u);
  EXPECT_EQ(music[0].data1 + "/" + music[0].data2, "0/0") << "music is now off";
  EXPECT_EQ(sound[0].data1 + "/" + sound[0].data2, "0/0") << "sound is now off";

  Tap(set, "Set/ButtonObject/ButtonMultilingual");
  auto* list = UIManager::Instance()->GetUIWindow<ChooseLanguageController>(ChooseLanguageController::kPath);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->mIsOpen);
  Step();
  // Cells are searched by language code rather than by index, so the test does not depend on the
  // order of the list.
  LanguageItemController* french = nullptr;
  for (auto& cell : list->Cells)
    if (cell && cell->ItemData.LKey == "fr") french = cell.Get();
  ASSERT_NE(french, nullptr);
  french->ui.RootButton->Press();
  Step(2);
  Tap(list, "ChooseLanguage/OKtButton");
  EXPECT_FALSE(IsOpen(ChooseLanguageController::kPath));
  EXPECT_EQ(LocalizationManager::Instance().GetCurrentLocale(), "fr");
  EXPECT_EQ(Common().Locale(), "fr");
  Step(3);
  ASSERT_EQ(loadingEntries.size(), 1u) << "the lobby is reloaded through the loading scene";

  // Restart switches the facade's music and sound on and sets the localizer to "en" before it
  // loads the save. The values checked next can therefore only have come back through the save.
  Restart();
  EXPECT_TRUE(AudioManager::MusicClose()) << "music stays off in the new process";
  EXPECT_TRUE(AudioManager::SoundClose()) << "sound stays off in the new process";
  EXPECT_EQ(LocalizationManager::Instance().GetCurrentLocale(), "fr");
  EXPECT_TRUE(SetModel::MusicClose());
  EXPECT_TRUE(SetModel::SoundClose());

  // The window from before the restart is closed first, so the icons read below belong to one
  // opened from the reloaded save.
  UIManager::Instance()->CloseAllWindows(true);
  Step();
  SetController* again = OpenSet();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Icon(again, "ButtonMusic"), "off");
  EXPECT_EQ(Icon(again, "ButtonSound"), "off");

  // Back on: the facade follows again.
  Tap(again, "Set/ButtonObject/ButtonMusic");
  Tap(again, "Set/ButtonObject/ButtonSound");
  EXPECT_FALSE(AudioManager::MusicClose());
  EXPECT_FALSE(AudioManager::SoundClose());
  // The saved flags are checked besides the facade, because switching on again must reach both.
  EXPECT_FALSE(Cook().MusicClose());
  EXPECT_FALSE(Cook().SoundEffectClose());
}

TEST_F(SetControllerTest, SwitchingSoundOffIsSilentAndMusicClicksBeforeItsChange) {
  // A click clip the taps can play, in a downloaded root searched first.
  const auto root = std::filesystem::temp_directory_path() / ("set_clicks_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Audios" / "Sound");
  std::ofstream(root / "Audios" / "Sound" / "sfx_button_s.json") << "{\"length\": 0.5}";
  // Has to come before LoadAudio, which finds the clip in this root.
  engine::Resources::SetDownloadedRoot(root);
  const auto click = AudioManager::LoadAudio(AudioManager::AudioType::SOUND, "sfx_button_s");
  ASSERT_TRUE(click);
  // Asks whether the click clip has a sound that is playing now. A clip without any sound object
  // counts as silent.
  auto clicked = [&] {
    auto audio = CorvaneKit::Audio::AudioManager::GetSoundAudio(click);
    return audio && audio->playing();
  };
  SetController* set = OpenSet();
  ASSERT_NE(set, nullptr);
  // The cases form one sequence, each starting from what the last one left. Music and sound go
  // from on/on to off/on, off/off, on/off and back to on/on. Reordering them changes which taps
  // may click.
  struct Case {
    const char* button;
    bool clicks;
  } cases[] = {
      {"Set/ButtonObject/ButtonMusic", true},   // sounds on: the click, then music off
      {"Set/ButtonObject/ButtonSound", false},  // sounds off first: silent
      {"Set/ButtonObject/ButtonMusic", false},  // sounds are off
      {"Set/ButtonObject/ButtonSound", true},   // sounds back on, then the click
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // 60 frames are about one second, longer than the 0.5 s clip, so a click heard after the tap
    // cannot be left over from the case before.
    Step(60);  // the last click has ended
    ASSERT_FALSE(clicked());
    Tap(set, c.button);
    EXPECT_EQ(clicked(), c.clicks);
  }
  EXPECT_FALSE(SetModel::MusicClose());
  EXPECT_FALSE(SetModel::SoundClose());
  // The root is withdrawn before its files are deleted, so that later lookups do not search a
  // removed directory.
  engine::Resources::SetDownloadedRoot({});
  // With an error code remove_all reports a failure instead of throwing, so a leftover file does
  // not fail the test.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

TEST_F(SetControllerTest, InitBringsTheAudioFacadeInLineWithTheSave) {
  // The save and the facade disagree in opposite directions: music is closed only in the save,
  // sound only in the facade. Init must therefore both close and open, and an Init that copied the
  // facade into the save would fail.
  Cook().MusicClose = true;
  Cook().SoundEffectClose = false;
  AudioManager::MusicClose(false);
  AudioManager::SoundClose(true);
  SetModel::Init();
  EXPECT_TRUE(AudioManager::MusicClose());
  EXPECT_FALSE(AudioManager::SoundClose());
  EXPECT_TRUE(SetModel::HasInstance()) << "the model is made by its first Init and lives on";
}

TEST_F(SetControllerTest, TheWindowShowsThePlayerIdTheVersionAndTheFacebookState) {
  Common().PlayerId = 123456;
  SetController* set = OpenSet();
  ASSERT_NE(set, nullptr);
  // Compares addresses, so the window must hold the shared record itself and not a copy of it.
  EXPECT_EQ(set->StorageCommon, &Common()) << "the shared record, taken at wake";
  EXPECT_EQ(TextOf(Find(set, "Set/Text/UserID")), "User: " + CorvaneKit::Utils::PlayerIdToString(123456));
  EXPECT_EQ(TextOf(Find(set, "Set/Text/Version")), "v0.0.0") << "no version file yet";
  EXPECT_FALSE(Shown(Find(set, "Set/FBButton/Image/BurronText_LogedIn")));
  EXPECT_TRUE(Shown(Find(set, "Set/FBButton/Image/BurronText_Blue")));
  for (const char* hidden : {"Set/AppleButton", "Set/RestoreButton", "Set/DeleteProgressButton"})
    EXPECT_FALSE(Shown(Find(set, hidden))) << hidden;
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_SETTINGS_OPEN).size(), 1u);

  UIManager::Instance()->CloseWindow(SetController::kPath, true);
  Step();
  // The id changes while the window is closed, so the new state has to be picked up by the next
  // opening.
  Common().FacebookId = "fb-1";
  SetController* bound = OpenSet();
  EXPECT_TRUE(Shown(Find(bound, "Set/FBButton/Image/BurronText_LogedIn")));
  EXPECT_FALSE(Shown(Find(bound, "Set/FBButton/Image/BurronText_Blue")));
}

TEST_F(SetControllerTest, TheFacebookButtonOpensThePromptAndMakesWayOnlyWhileUnbound) {
  RecordingServices services;
  SettingsServices::Set(&services);
  // FacebookDescIsOpen decides between the first and the second prompt. A bound account or a
  // missing service asks for no prompt, and the settings window then stays where it is.
  struct Case {
    const char* what;
    std::string facebookId;
    bool descOpen;
    bool installed;
    std::vector<std::string> prompts;
    bool settingsStayOpen;
  } cases[] = {
      {"unbound, first prompt", "", false, true, {"first/settings"}, false},
      {"unbound, second prompt", "", true, true, {"second/settings"}, false},
      {"already bound", "fb-9", false, true, {}, true},
      {"no prompt service", "", false, false, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services.prompts.clear();
    // A null pointer stands for a game without the service. The recorder's list was cleared just
    // before, so it must stay empty in that case.
    SettingsServices::Set(c.installed ? &services : nullptr);
    Common().FacebookId = c.facebookId;
    ClientMgr::Instance()->FacebookDescIsOpen = c.descOpen;
    SetController* set = OpenSet();
    ASSERT_NE(set, nullptr);
    Tap(set, "Set/FBButton");
    Step(30);  // the close animation
    // The whole list is compared, so a second prompt from the same tap would fail too.
    EXPECT_EQ(services.prompts, c.prompts);
    EXPECT_EQ(IsOpen(SetController::kPath), c.settingsStayOpen);
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
  // The recorder is a local object, so its address must not stay installed after the test returns.
  SettingsServices::Set(nullptr);
}

TEST_F(SetControllerTest, TheAppleLinkReportsEveryOutcomeAndAlwaysClosesTheSpinner) {
  RecordingServices services;
  SettingsServices::Set(&services);
  enum class Outcome { Success, Failure, Cancel, NotStarted };
  // Cancelling and not starting report the same event as a failure, but only a real failure shows
  // the notice. Only success closes the settings window.
  struct Case {
    const char* what;
    Outcome outcome;
    bool settingsStayOpen;
    bool notice;
    BiEventRM9::GameEventType last;
  } cases[] = {
      {"linked", Outcome::Success, false, false, BiEventRM9::GAME_EVENT_LOGIN_APPLE_FINISH},
      {"failed", Outcome::Failure, true, true, BiEventRM9::GAME_EVENT_LOGIN_APPLE_FAILURE},
      {"cancelled", Outcome::Cancel, true, false, BiEventRM9::GAME_EVENT_LOGIN_APPLE_FAILURE},
      {"no Apple service", Outcome::NotStarted, true, false, BiEventRM9::GAME_EVENT_LOGIN_APPLE_FAILURE},
  };
  int starts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services.appleStarts = c.outcome != Outcome::NotStarted;
    SetController* set = OpenSet();
    ASSERT_NE(set, nullptr);
    // The handler is called directly, because the window keeps its Apple button hidden here.
    set->OnAppleLoginClick();
    ++starts;
    // The special order is set once for each click, whatever the outcome, so the total equals the
    // number of clicks so far.
    EXPECT_EQ(services.specialOrders, starts);
    // At most one of the kept callbacks runs in a round. In the NotStarted case neither does, so
    // the handler itself must close the spinner and send the failure event.
    if (c.outcome == Outcome::Success) services.appleDone(true);
    if (c.outcome == Outcome::Failure) services.appleDone(false);
    if (c.outcome == Outcome::Cancel) services.appleCancelled();
    Step(30);
    EXPECT_FALSE(WaitingManager::Instance()->IsOpening());
    EXPECT_EQ(IsOpen(SetController::kPath), c.settingsStayOpen);
    EXPECT_EQ(IsOpen("Common/Notice"), c.notice);
    auto events = SentGameEvents();
    ASSERT_FALSE(events.empty());
    // Events pile up over the rounds, so only the newest is compared with what this case expects.
    EXPECT_EQ(events.back().type, c.last);
    EXPECT_EQ(events.back().data1, "setting");
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
  // One start event for each of the four cases, including the one in which the service never
  // started.
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_LOGIN_APPLE_START).size(), 4u);
  SettingsServices::Set(nullptr);
}

TEST_F(SetControllerTest, TheSaveProgressEntryShowsWhileAnAccountIsLeftAndOpensItsWindow) {
  RecordingServices services;
  SettingsServices::Set(&services);
  struct Case {
    const char* what;
    bool canSave, saveOpens;
    bool saveShown, settingsStayOpen;
  } cases[] = {
      {"an account left to link", true, true, true, false},
      {"no account left to link", false, true, false, true},
      {"the window did not open", true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services.canSave = c.canSave;
    services.saveOpens = c.saveOpens;
    // Reset in each round, so the count below covers this round's tap alone.
    services.saveWindows = 0;
    SetController* set = OpenSet();
    ASSERT_NE(set, nullptr);
    // Looks for the object itself: a hidden entry would still be found and would fail here.
    EXPECT_EQ(Find(set, "Set/EmailButton"), nullptr) << "no e-mail entry";
    EXPECT_EQ(Shown(Find(set, "Set/SaveProgressButton")), c.saveShown);
    if (c.saveShown) {
      Tap(set, "Set/SaveProgressButton");
      Step(30);  // the close animation
      EXPECT_EQ(services.saveWindows, 1);
    }
    // The window makes way only if the save window really opened. When the entry is hidden nothing
    // is tapped, so the settings stay open.
    EXPECT_EQ(IsOpen(SetController::kPath), c.settingsStayOpen);
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
  SettingsServices::Set(nullptr);
}

TEST_F(SetControllerTest, ContactButtonReportsAndItsBadgeFollowsTheSupportKey) {
  RedPointCenter::Instance()->Init();
  SetController* set = OpenSet();
  ASSERT_NE(set, nullptr);
  engine::Transform* badge = Find(set, "Set/ContactButton/Image/Reminder");
  ASSERT_NE(badge, nullptr);
  // The badge follows the value kept under the support key: 1 shows it and 0 hides it, after a
  // couple of frames and without reopening the window.
  RedPointCenter::Instance()->Set(SetController::kContactRedPoint, 1);
  Step(2);
  EXPECT_TRUE(Shown(badge));
  RedPointCenter::Instance()->Set(SetController::kContactRedPoint, 0);
  Step(2);
  EXPECT_FALSE(Shown(badge));

  Tap(set, "Set/ContactButton");
  auto contact = EventsOf(BiEventRM9::GAME_EVENT_CONTACT_US);
  ASSERT_EQ(contact.size(), 1u);
  EXPECT_EQ(contact[0].data1, "settings");
  // The support window opens once its layout is among the resources.
  if (engine::Resources::Exists(std::string("UI/") + ContactUsController::kPath)) {
    EXPECT_TRUE(IsOpen(ContactUsController::kPath));
  }
}

TEST_F(SetControllerTest, TheCloseButtonClosesAndDestroysTheWindow) {
  SetController* set = OpenSet();
  ASSERT_NE(set, nullptr);
  Tap(set, "Set/bt/close");
  Step(30);
  EXPECT_FALSE(IsOpen(SetController::kPath));
  // A closed window that was kept for reuse would pass the check above, so the lookup must come
  // back empty as well.
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<SetController>(SetController::kPath), nullptr) << "destroyed";
}

TEST_F(SetControllerTest, DiscardModeChangesOnlyToTheOtherModeAndTheTipClosesAfterTwoSeconds) {
  SetController* set = OpenSet();
  ASSERT_NE(set, nullptr);
  Tap(set, "Set/CookingDiscardButton");
  EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_DISCARDMODE_POP).size(), 1u);
  auto* pop = UIManager::Instance()->GetUIWindow<CookingDiscardSelectController>(CookingDiscardSelectController::kPath);
  ASSERT_NE(pop, nullptr);
  ASSERT_TRUE(pop->mIsOpen);
  // Describes both buttons in four characters, the two-tap button first: E for a visible
  // EnableGroup, D for a visible DisableGroup and a dash for a hidden one. "E--D" means two taps
  // are chosen, and "-DE-" means three are.
  auto look = [&] {
    std::string out;
    for (const char* step : {"2StepButton", "3StepButton"})
      out += std::string(Shown(Find(pop, std::string("Root/MainGroup/") + step + "/EnableGroup")) ? "E" : "-") +
             (Shown(Find(pop, std::string("Root/MainGroup/") + step + "/DisableGroup")) ? "D" : "-");
    return out;
  };
  EXPECT_EQ(look(), "E--D") << "two taps chosen in a new save";

  // The cases run in sequence from two taps. Choosing the mode already in force changes nothing,
  // so setEvents, a running total, goes 0, 1, 1, 2.
  struct Case {
    const char* button;
    bool triple;         // TripleClick afterwards
    size_t setEvents;    // discard-mode events so far
    const char* tip;     // the tip's text, or nullptr when no tip opens
    const char* look;
  } cases[] = {
      {"Root/MainGroup/2StepButton", false, 0, nullptr, "E--D"},
      {"Root/MainGroup/3StepButton", true, 1, "Three quick taps now throw a food away.", "-DE-"},
      {"Root/MainGroup/3StepButton", true, 1, nullptr, "-DE-"},
      {"Root/MainGroup/2StepButton", false, 2, "Two quick taps now throw a food away.", "E--D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const uint64_t before = Version();
    Tap(pop, c.button);
    EXPECT_EQ(SetModel::TripleClick(), c.triple);
    EXPECT_EQ(SetModel::DiscardTapCount(), c.triple ? 3 : 2);
    EXPECT_EQ(EventsOf(BiEventRM9::GAME_EVENT_DISCARDMODE_SET).size(), c.setEvents);
    EXPECT_EQ(look(), c.look);
    EXPECT_TRUE(pop->mIsOpen) << "the pop-up stays open after a change";
    // Looked up after each tap, as the tip may never have been made or may remain from an earlier
    // case. The check below accepts null as well as a closed window.
    auto* tip = UIManager::Instance()->GetUIWindow<CookingDiscardTextTipController>(
        CookingDiscardTextTipController::kPath);
    if (!c.tip) {
      EXPECT_EQ(Version(), before) << "nothing saved";
      EXPECT_FALSE(tip && tip->mIsOpen) << "no tip";
      continue;
    }
    EXPECT_GT(Version(), before);
    ASSERT_TRUE(tip && tip->mIsOpen);
    EXPECT_EQ(TextOf(Find(tip, "Root/__DescriptionText")), c.tip);
    // With the two frames of the tap this makes 102 frames, or 1.7 s, and the tip must still be
    // there. The next 30 bring it to 132 frames, or 2.2 s, past its two seconds.
    Step(100);  // 1.7 s of frames
    EXPECT_TRUE(tip->mIsOpen);
    Step(30);
    EXPECT_FALSE(IsOpen(CookingDiscardTextTipController::kPath)) << "closed after two seconds";
  }
  auto sets = EventsOf(BiEventRM9::GAME_EVENT_DISCARDMODE_SET);
  ASSERT_EQ(sets.size(), 2u);
  // The first data of the two events joined: "1" for the change to three taps, then "0" for the
  // change back to two.
  EXPECT_EQ(sets[0].data1 + sets[1].data1, "10");

  Tap(pop, "Root/TopGroup/CloseButton");
  EXPECT_FALSE(IsOpen(CookingDiscardSelectController::kPath));
}

TEST_F(SetControllerTest, TenTapsOnEachHiddenCornerTwiceStartTheAssetCheck) {
  std::vector<std::string> dialogs;
  int clears = 0;
  // The handlers write to locals of this test by reference, so they are unsubscribed before those
  // go away.
  auto handler = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::ConfirmWindowEvent>(
      [&dialogs](CorvaneKit::ConfirmWindowEvent& e) { dialogs.push_back(e.UiData.DescString); });
  auto clear = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::AssetCheckClearEvent>(
      [&clears](CorvaneKit::AssetCheckClearEvent&) { ++clears; });
  SetController* set = OpenSet();
  ASSERT_NE(set, nullptr);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 10; ++i) Tap(set, "Set/AssetCheckEntry/Left");
    // Reached in both rounds. In the second it also shows that one full round of ten left and ten
    // right taps was not enough, so only the last right-hand series may send the clear event.
    EXPECT_EQ(clears, 0);
    for (int i = 0; i < 10; ++i) Tap(set, "Set/AssetCheckEntry/Right");
  }
  CorvaneKit::EventManager::Instance().Unsubscribe<CorvaneKit::ConfirmWindowEvent>(handler.get());
  CorvaneKit::EventManager::Instance().Unsubscribe<CorvaneKit::AssetCheckClearEvent>(clear.get());
  // The check scene ships with the game: the game is cleared away for it.
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(clears, 1);
  // The scene change is given two frames before the active scene's name is read.
  Step(2);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "AssetCheck");
}

}  // namespace
}  // namespace settingstest
