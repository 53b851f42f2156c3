// The localized text component on an object with a recording text field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/Math.h"
#include "support/engine/WorldTest.h"

namespace {

using Corvane::LocalizationManager;
using Corvane::LocalizeText;

// A text field that records what the component does to it.
class RecordingField : public Corvane::LocalizedTextField {
 public:
  void SetText(const std::string& value) override { text = value; }
  std::string GetText() const override { return text; }
  // Fonts and materials are appended, not overwritten, so a test can count the switches as well as
  // read the latest one. An unchanged size proves that the component left the font alone.
  void SetFont(const std::string& path) override { fonts.push_back(path); }
  void SetFontMaterial(const std::string& path) override { materials.push_back(path); }
  void SetColor(const Color& value) override { colour = value; }

  // Stands for the text a layout gave the field before the component ran; without a term it has to
  // survive enabling.
  std::string text = "laid out";
  std::vector<std::string> fonts, materials;
  Color colour;
};

// Each test puts a LocalizeText beside a text field and watches what enabling, a language change
// and texts set by code do to that field. Language changes reach a component when it is next
// enabled, so the tests switch the language first and then call Relocalize.
class LocalizedTextTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = engine::Application::PersistentDataPath() / "downloaded";
    builtIn = engine::Application::PersistentDataPath() / "builtin";
    engine::Resources::SetDownloadedRoot(root);
    engine::Resources::SetBuiltInRoot(builtIn);
    // BLANK exists with an empty text, which must be told apart from a term that is in no table.
    Write("Configs/LocaleConfig/locale_en.json", R"([{"Key":"TITLE","Value":"Kitchen"},{"Key":"BLANK","Value":""}])");
    Write("Configs/LocaleConfig/locale_fr.json", R"([{"Key":"TITLE","Value":"Cuisine"}])");
    for (const char* language : {"En", "Fr"}) {
      // A material's path is the font's path plus a space and the suffix: "LocaleFont_En SDF" and
      // "LocaleFont_En SDF Outline". The content "{}" is no font, since most tests check paths
      // only. Outline is the one suffix shipped here, so another suffix finds no material.
      Write(std::string("Export/Fonts/") + language + "/LocaleFont_" + language + " SDF", "{}", true);
      Write(std::string("Export/Fonts/") + language + "/LocaleFont_" + language + " SDF Outline", "{}", true);
    }
    // Runs last, when the roots are set and the tables are on disk.
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
  }
  // Fonts ship with the game (`shipped`: the built-in root); tables may be downloaded.
  void Write(const std::string& path, const std::string& text, bool shipped = false) {
    // The path is used exactly as given, extension included, because the font files have none.
    const std::filesystem::path file = (shipped ? builtIn : root) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // An inactive object with a field and the component, configured, then activated.
  LocalizeText* Make(const std::string& term, const std::string& material, RecordingField** field) {
    engine::GameObject* go = engine::GameObject::Create("Label");
    // The object stays inactive until the term and material are set. Otherwise the first enabling
    // could run without them, and the tests on first enabling would check the wrong state.
    go->SetActive(false);
    *field = go->AddComponent<RecordingField>();
    auto* text = go->AddComponent<LocalizeText>();
    text->Deserialize({{"term", term}, {"material", material}});
    go->SetActive(true);
    return text;
  }
  static void Relocalize(LocalizeText* text) {
    // Switching the object off and on gives the component a new enabling, the moment at which it
    // catches up with the current language.
    text->gameObject()->SetActive(false);
    text->gameObject()->SetActive(true);
  }

  std::filesystem::path root, builtIn;
};

TEST_F(LocalizedTextTest, TheFirstEnablingLocalizesAndALanguageChangeCatchesUpOnTheNext) {
  RecordingField* field = nullptr;
  LocalizeText* text = Make("&key.TITLE", "Outline", &field);
  EXPECT_EQ(field->text, "Kitchen") << "localized on first enabling, even in English";
  EXPECT_EQ(text->cachedText(), "Kitchen");
  EXPECT_EQ(field->fonts.back(), "Export/Fonts/En/LocaleFont_En SDF");
  EXPECT_EQ(field->materials.back(), "Export/Fonts/En/LocaleFont_En SDF Outline");

  // A text set by code replaces what is shown but not the term, so the next enabling in a new
  // language brings back the term's text.
  text->SetText("Set by code");
  ASSERT_TRUE(LocalizationManager::Instance().SetCurrentLocale("fr"));
  EXPECT_EQ(field->text, "Set by code") << "texts on screen are not changed in place";
  Relocalize(text);
  EXPECT_EQ(field->text, "Cuisine") << "the term decides on the next enabling";
  EXPECT_EQ(field->fonts.back(), "Export/Fonts/Fr/LocaleFont_Fr SDF");
  // The component is already in French here, so one more enabling must not add a font entry.
  const auto fontsSoFar = field->fonts.size();
  Relocalize(text);
  EXPECT_EQ(field->fonts.size(), fontsSoFar) << "nothing to do in the language already applied";
}

TEST_F(LocalizedTextTest, WithoutATermACodeTextStaysAcrossALanguageChange) {
  RecordingField* field = nullptr;
  LocalizeText* text = Make("", "Material", &field);
  EXPECT_EQ(field->text, "laid out");
  EXPECT_EQ(text->cachedText(), "laid out");
  text->SetText("Score 10");
  // One entry covers both the enabling and the text set by code: the font is switched once for a
  // language, not once for each text.
  EXPECT_EQ(field->fonts.size(), 1u) << "\"Material\" switches the font";
  EXPECT_TRUE(field->materials.empty()) << "but keeps the material";
  ASSERT_TRUE(LocalizationManager::Instance().SetCurrentLocale("fr"));
  // With no term there is nothing to look up, so enabling in French leaves both text and font. The
  // pending font switch happens in the SetText call below.
  Relocalize(text);
  EXPECT_EQ(field->text, "Score 10");
  EXPECT_EQ(field->fonts.size(), 1u) << "the new font comes with the next text set by code";
  text->SetText("Score 11");
  EXPECT_EQ(field->fonts.back(), "Export/Fonts/Fr/LocaleFont_Fr SDF");
}

TEST_F(LocalizedTextTest, NoSuffixKeepsFontAndMaterialAndMissingPiecesAreReported) {
  RecordingField* field = nullptr;
  LocalizeText* text = Make("TITLE", "", &field);
  EXPECT_EQ(field->text, "Kitchen");
  EXPECT_TRUE(field->fonts.empty());
  EXPECT_TRUE(field->materials.empty());
  // SetTerm localizes at once, with no new enabling. BLANK is found and shows empty, while a term
  // in no table shows its own name.
  text->SetTerm("BLANK");
  EXPECT_EQ(field->text, "") << "an empty text shows empty";
  text->SetTerm("UNKNOWN_TERM");
  EXPECT_EQ(field->text, "UNKNOWN_TERM");

  RecordingField* other = nullptr;
  // Written without `shipped`, so the material exists in the downloaded root alone. The font is
  // still switched; the missing material does not hold it back.
  Write("Export/Fonts/En/LocaleFont_En SDF Glow", "{}");
  LocalizeText* missing = Make("TITLE", "Glow", &other);
  EXPECT_EQ(other->fonts.size(), 1u);
  EXPECT_TRUE(other->materials.empty()) << "no shipped material (a downloaded one does not count): the field keeps its own";

  // With no field on the object, SetText still updates the cached text, while GetText has no field
  // to read and returns an empty string.
  auto* bare = engine::GameObject::Create("NoField")->AddComponent<LocalizeText>();
  bare->SetText("kept anyway");
  EXPECT_EQ(bare->cachedText(), "kept anyway");
  EXPECT_EQ(bare->GetText(), "");
  (void)missing;
}

TEST_F(LocalizedTextTest, DrivesTheUiTextOfItsObject) {
  // The same path with the engine's own Text in place of the recording field: text, material and
  // colour must arrive at the label, and GetText must read back from it.
  engine::GameObject* go = engine::GameObject::Create("Title", nullptr, true);
  go->SetActive(false);
  auto* label = go->AddComponent<engine::Text>();
  label->SetText("laid out");
  auto* text = go->AddComponent<LocalizeText>();
  text->Deserialize({{"term", "TITLE"}, {"material", "Outline"}});
  go->SetActive(true);
  EXPECT_EQ(label->text(), "Kitchen");
  EXPECT_EQ(label->material, "Export/Fonts/En/LocaleFont_En SDF Outline");
  text->SetColor(Color(1, 0, 0));
  EXPECT_EQ(label->color, engine::Color(1, 0, 0));
  EXPECT_EQ(text->GetText(), "Kitchen");
}

TEST_F(LocalizedTextTest, TheUiTextDrawsInTheLanguagesFontWithThePackagedOneAsFallback) {
  const std::filesystem::path mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  if (!std::filesystem::exists(mono)) GTEST_SKIP() << "no second font on this machine";
  // English names a real (monospaced) font; French's shipped font file is not
  // a font, and a downloaded real one at the same path is never drawn with.
  std::filesystem::copy_file(mono, builtIn / "Export/Fonts/En/LocaleFont_En SDF",
                             std::filesystem::copy_options::overwrite_existing);
  // copy_file does not create folders, and SetUp made the French one under the built-in root only.
  std::filesystem::create_directories(root / "Export/Fonts/Fr");
  std::filesystem::copy_file(mono, root / "Export/Fonts/Fr/LocaleFont_Fr SDF",
                             std::filesystem::copy_options::overwrite_existing);
  // The font in use is measured, not just its name. The letter "i" is narrow in a proportional
  // font but takes a full cell in a monospaced one. The text is set on the label itself, so
  // measuring does not go through the component.
  auto width = [](engine::Text* label) {
    label->SetText("iiiiiiii");
    return label->PreferredWidth();
  };
  auto* plain = engine::GameObject::Create("Plain", nullptr, true)->AddComponent<engine::Text>();
  plain->fontSize = 20;
  const float packaged = width(plain);
  // A width of zero would let the later comparison with 1.5 times this value pass for any visible
  // text.
  ASSERT_GT(packaged, 0.f);
  EXPECT_EQ(plain->font, "") << "a text nobody localizes keeps the packaged font";

  engine::GameObject* go = engine::GameObject::Create("Title", nullptr, true);
  go->SetActive(false);
  auto* label = go->AddComponent<engine::Text>();
  // Same size as the plain label, so that a difference in width comes from the font alone.
  label->fontSize = 20;
  auto* text = go->AddComponent<LocalizeText>();
  text->Deserialize({{"term", "TITLE"}, {"material", "Outline"}});
  go->SetActive(true);
  EXPECT_EQ(label->font, "Export/Fonts/En/LocaleFont_En SDF");
  EXPECT_GT(width(label), packaged * 1.5f) << "drawn in the language's font, whose narrow letters are wide";

  ASSERT_TRUE(LocalizationManager::Instance().SetCurrentLocale("fr"));
  Relocalize(text);
  // The label keeps the French path even though that file cannot be opened; the fallback shows in
  // the measured width, not in the name.
  EXPECT_EQ(label->font, "Export/Fonts/Fr/LocaleFont_Fr SDF");
  EXPECT_FLOAT_EQ(width(label), packaged) << "a font that does not open: the packaged one";
  label->font = "Export/Fonts/Xx/none";
  EXPECT_FLOAT_EQ(width(label), packaged) << "a font that is not there: the packaged one";
}

}  // namespace
