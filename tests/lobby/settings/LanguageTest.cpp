// The language list and the saved language: the list's order and cells, the
// selection, OK that saves and applies only a different language, and a
// saved language the game does not support.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "engine/Application.h"
#include "engine/TypeName.h"
#include "lobby/settings/ChooseLanguageController.h"
#include "lobby/settings/LanguageItemController.h"
#include "lobby/settings/LanguageModel.h"
#include "world/ClientMgr.h"

namespace settingstest {
namespace {

using namespace Corvane;

// Puts the language model on top of the settings fixture and turns the open list into plain codes,
// so that a test compares strings instead of widgets.
class LanguageTest : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    // Comes after the base SetUp, which boots the storage, because the model holds on to the
    // shared record that its Init takes.
    LanguageModel::Init();
  }
  // A window that fails to open is only a non-fatal failure here and null is returned, so callers
  // assert on the result before they use it.
  ChooseLanguageController* OpenList() {
    auto* list = UIManager::Instance()->OpenWindow<ChooseLanguageController>(ChooseLanguageController::kPath);
    EXPECT_NE(list, nullptr);
    Step(2);
    return list;
  }
  // A destroyed cell becomes "<gone>" instead of being skipped, so the later codes keep their
  // positions and a comparison shows where the gap is.
  static std::vector<std::string> Codes(ChooseLanguageController* list) {
    std::vector<std::string> codes;
    for (auto& cell : list->Cells) codes.push_back(cell ? cell->ItemData.LKey : "<gone>");
    return codes;
  }
  // Gathers every marked code rather than the first one, so comparing with a one-element vector
  // also fails when no cell or two cells are marked.
  static std::vector<std::string> Marked(ChooseLanguageController* list) {
    std::vector<std::string> codes;
    for (auto& cell : list->Cells)
      if (cell && cell->Selected()) codes.push_back(cell->ItemData.LKey);
    return codes;
  }
  // Gives null for a code without a live cell. Press through the result only with codes that the
  // list is known to hold.
  static LanguageItemController* Cell(ChooseLanguageController* list, const std::string& code) {
    for (auto& cell : list->Cells)
      if (cell && cell->ItemData.LKey == code) return cell.Get();
    return nullptr;
  }
};

TEST_F(LanguageTest, TheListHasEveryLanguageInListOrderWhateverTheSavedOne) {
  const std::vector<std::string> order{"en", "fr", "de", "pt", "es", "it", "nl", "id",
                                       "ru", "vi", "tr", "th", "jp", "kr", "zh", "zht"};
  // The saved codes are the first entry, the last entry and the one whose cell is drawn
  // differently. None of them may change the order.
  for (const char* saved : {"en", "zht", "th"}) {
    SCOPED_TRACE(saved);
    Common().Locale = saved;
    ChooseLanguageController* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Codes(list), order);
    EXPECT_EQ(Marked(list), std::vector<std::string>{saved});
    ASSERT_NE(list->SelectLanguage.Get(), nullptr);
    EXPECT_EQ(list->SelectLanguage->ItemData.LKey, saved);
    for (auto& cell : list->Cells) {
      // The Thai cell shows its own THLanguage object and hides Text, while the other cells do the
      // reverse. The name is therefore compared only for the others.
      const bool thai = cell->ItemData.LKey == "th";
      EXPECT_EQ(Shown(Find(cell.Get(), "THLanguage")), thai) << cell->ItemData.LKey;
      EXPECT_EQ(Shown(Find(cell.Get(), "Text")), !thai) << cell->ItemData.LKey;
      if (!thai) {
        EXPECT_EQ(TextOf(Find(cell.Get(), "Text")), cell->ItemData.DisStr);
      }
    }
    EXPECT_EQ(TextOf(Find(Cell(list, "de"), "Text")), "Deutsch");
    // The list is closed before the next saved code is set, so each round reads its own code on
    // opening.
    UIManager::Instance()->CloseWindow(ChooseLanguageController::kPath, true);
    Step();
  }
}

TEST_F(LanguageTest, AnEmptySavedLanguageReadsAsEnglishAndIsWrittenBack) {
  Common().Locale = "";
  Common().OrigLocale = "";
  ChooseLanguageController* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Marked(list), std::vector<std::string>{"en"});
  EXPECT_EQ(Common().Locale(), "en");
  // The qualified call picks StringField's own Get, so a getter that merely replaces an empty
  // value with "en" could not make this pass.
  EXPECT_EQ(Common().OrigLocale.StringField::Get(), "en") << "stored, not only read as the fallback";

  // Emptied again with no new window opened, so this time the model's getter alone has to store
  // the fallback.
  Common().OrigLocale = "";
  EXPECT_EQ(LanguageModel::GetOrigLLocale(), "en");
  EXPECT_EQ(Common().OrigLocale.StringField::Get(), "en");
}

TEST_F(LanguageTest, TheModelIsAProcessManagerHoldingTheSharedRecordItsInitTook) {
  ASSERT_TRUE(LanguageModel::HasInstance());
  LanguageModel* model = LanguageModel::Instance();
  // Compares addresses, not contents: a copy with equal values would fail, and writes to a copy
  // would not reach the save.
  EXPECT_EQ(&model->storageCommon.Get(), &Common());
  EXPECT_EQ(model->gameObject()->Name(), engine::FullTypeName<LanguageModel>() + " (Singleton)");
  LanguageModel::SetLocale("fr");
  EXPECT_EQ(Common().Locale(), "fr") << "written through the record it holds";
}

TEST_F(LanguageTest, TapsMoveTheMarkAndNothingIsAppliedBeforeOk) {
  Common().Locale = "en";
  ChooseLanguageController* list = OpenList();
  ASSERT_NE(list, nullptr);
  // Taken once the list is open, so that anything stored while opening is not mistaken for an
  // effect of the taps.
  const uint64_t before = Version();
  // Two taps in a row, because the second must also clear the mark that the first one set.
  for (const char* code : {"jp", "de"}) {
    Cell(list, code)->ui.RootButton->Press();
    Step(2);
    EXPECT_EQ(Marked(list), std::vector<std::string>{code});
  }
  EXPECT_EQ(Version(), before) << "nothing saved";
  EXPECT_EQ(Common().Locale(), "en");
  EXPECT_EQ(LocalizationManager::Instance().GetCurrentLocale(), "en");
  EXPECT_TRUE(loadingEntries.empty());

  Tap(list, "ChooseLanguage/OKtButton");
  EXPECT_FALSE(IsOpen(ChooseLanguageController::kPath));
  EXPECT_EQ(Common().Locale(), "de");
  EXPECT_EQ(LocalizationManager::Instance().GetCurrentLocale(), "de");
  // The reload shows up as an entry recorded by the fixture's Loading state, which needs a few
  // frames to be entered.
  Step(3);
  EXPECT_EQ(loadingEntries.size(), 1u);
  EXPECT_EQ(ClientMgr::Instance()->EnterWorldParm->WorldId, ClientMgr::Instance()->CurrWorldId)
      << "the current world is entered again";
}

TEST_F(LanguageTest, OkWithTheLanguageInForceOrWithoutASelectionOnlyCloses) {
  // With "en" the marked cell equals the language in force. With "xx" no cell matches, so OK is
  // pressed without a selection.
  struct Case {
    const char* what;
    const char* saved;
  } cases[] = {{"the language in force", "en"}, {"a saved code the list lacks", "xx"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Common().Locale = c.saved;
    ChooseLanguageController* list = OpenList();
    ASSERT_NE(list, nullptr);
    // Read after the test's own write to Locale, so an equal version afterwards means that OK
    // stored nothing.
    const uint64_t before = Version();
    Tap(list, "ChooseLanguage/OKtButton");
    Step(3);
    EXPECT_FALSE(IsOpen(ChooseLanguageController::kPath));
    EXPECT_EQ(Version(), before);
    EXPECT_EQ(Common().Locale(), c.saved);
    EXPECT_EQ(LocalizationManager::Instance().GetCurrentLocale(), "en");
    EXPECT_TRUE(loadingEntries.empty());
  }
}

TEST_F(LanguageTest, AnUnsupportedSavedLanguageFallsBackAtTheNextStart) {
  struct Case {
    const char* saved;
    const char* device;
    const char* expected;
  } cases[] = {
      {"xx", "German", "de"},     // the device's language when the game has it
      {"xx", "Polish", "en"},     // else English
      {"", "Japanese", "jp"},     // no language yet: the device's
      {"zht", "German", "zht"},   // a supported choice stands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + " on " + c.device);
    Common().Locale = c.saved;
    // Must be set before Restart, which matches the language while it brings the settings up
    // again.
    engine::Application::SetSystemLanguage(c.device);
    Restart();
    // Restart puts the localizer back to "en" first, so "de", "jp" and "zht" can only come from
    // the match. For "xx" on Polish the result equals that reset, and the next check shows that
    // the saved code was replaced as well.
    EXPECT_EQ(LocalizationManager::Instance().GetCurrentLocale(), c.expected);
    EXPECT_EQ(LanguageModel::GetLocale(), c.expected);
  }
}

TEST_F(LanguageTest, TheTableOffersEverySupportedLanguage) {
  const std::vector<Language*> table = LanguageModel::GetCfg();
  // The same 16 languages as in the order test. A new language has to be added to the table, to
  // the localizer's supported set and to that test's list.
  ASSERT_EQ(table.size(), 16u);
  for (Language* entry : table) {
    EXPECT_TRUE(entry->IsEnabled) << entry->LKey;
    EXPECT_TRUE(LocalizationManager::Instance().IsSupported(entry->LKey)) << entry->LKey;
  }
}

}  // namespace
}  // namespace settingstest
