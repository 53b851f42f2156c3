// Every window the game can open today, snapshotted with the list of texts
// its frame draws: no text is a text key, no sprite name is drawn (a normal
// run keeps them hidden), and no two texts cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "SnapshotCheck.h"

namespace drawn_texts_test {

namespace {

namespace fs = std::filesystem;

struct Drawn {
  bool spriteName = false;
  float x = 0, y = 0, w = 0, h = 0;
  std::string text;
};

std::vector<Drawn> ReadTexts(const fs::path& path) {
  std::vector<Drawn> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind;
    Drawn d;
    fields >> kind >> d.x >> d.y >> d.w >> d.h;
    if (kind != "text" && kind != "sprite") continue;  // the screen's, windows' and fit lines
    if (!fields) {
      ADD_FAILURE() << "malformed text line: " << line;
      continue;
    }
    d.spriteName = kind == "sprite";
    std::getline(fields >> std::ws, d.text);
    out.push_back(d);
  }
  return out;
}

float OverlapArea(const Drawn& a, const Drawn& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// A text key: the lookup's prefix, or a snake_case name no sentence has.
bool LooksLikeKey(const std::string& text) {
  return text.find("&key") != std::string::npos || text.find('_') != std::string::npos;
}

std::string Describe(const Drawn& d) {
  std::ostringstream s;
  s << (d.spriteName ? "sprite \"" : "text \"") << d.text << "\" at " << d.x << "," << d.y << " " << d.w << "x" << d.h;
  return s.str();
}

// Fails on every key shown and every pair of texts that cover each other.
void ExpectReadable(const std::vector<Drawn>& texts) {
  for (const Drawn& d : texts) {
    if (!d.spriteName) {
      EXPECT_FALSE(LooksLikeKey(d.text)) << "a key shows instead of a text: " << Describe(d);
    } else {
      ADD_FAILURE() << "a sprite name shows on screen: " << Describe(d);
    }
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Drawn& a = texts[i];
      const Drawn& b = texts[j];
      const float area = OverlapArea(a, b);
      if (area <= 0) continue;
      if (a.spriteName || b.spriteName) {
        ADD_FAILURE() << "a sprite name touches a text: " << Describe(a) << " / " << Describe(b);
        continue;
      }
      // Glyph boxes include line spacing: a sliver of touch between two lines is no cover.
      const float smaller = std::min(a.w * a.h, b.w * b.h);
      EXPECT_LT(area, 0.15f * smaller) << "texts cover each other: " << Describe(a) << " / " << Describe(b);
    }
}

bool Shows(const std::vector<Drawn>& texts, const std::string& text) {
  return std::any_of(texts.begin(), texts.end(), [&](const Drawn& d) { return !d.spriteName && d.text == text; });
}

struct View {
  const char* name;
  std::vector<std::string> args;     // besides --data, --snapshot and --texts
  std::vector<std::string> expected;  // texts that must be among the drawn ones
  std::string save = {};             // a progress save installed into the data folder first
};

// Every level of map 1 won up to 1031: the start panel offers all four boosts.
const std::string kProgressSave = std::string(build_paths::TestFixturesDir()) + "/saves/progress_1031.json";

class DrawnTextsTest : public e2e::ScratchDirTest, public ::testing::WithParamInterface<View> {};

TEST_P(DrawnTextsTest, TheWindowShowsNoKeyAndNoTextCoversAnother) {
  const View& view = GetParam();
  const fs::path png = dir / "shot.png";
  const fs::path list = dir / "texts.txt";
  if (!view.save.empty()) {
    e2e::ChildProcess install(build_paths::GameExecutable(), {"--install-save", view.save, "--data", (dir / "data").string()});
    ASSERT_TRUE(install.Started());
    while (install.ReadLine(std::chrono::seconds(200))) {
    }
    ASSERT_EQ(install.Wait(std::chrono::seconds(200)), 0);
  }
  std::vector<std::string> args{"--data", (dir / "data").string(), "--snapshot", png.string(), "--texts",
                                list.string()};
  args.insert(args.end(), view.args.begin(), view.args.end());
  e2e::ChildProcess game(build_paths::GameExecutable(), args);
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(200))) output += *line + "\n";
  ASSERT_EQ(game.Wait(std::chrono::seconds(200)), 0) << output;
  ASSERT_TRUE(fs::exists(png)) << output;
  ASSERT_TRUE(fs::exists(list)) << output;

  const std::vector<Drawn> texts = ReadTexts(list);
  ASSERT_FALSE(texts.empty()) << output;
  std::string all;
  for (const Drawn& d : texts) all += Describe(d) + "\n";
  for (const std::string& expected : view.expected) EXPECT_TRUE(Shows(texts, expected)) << expected << "\n" << all;
  ExpectReadable(texts);
  if (HasFailure()) ADD_FAILURE() << "drawn texts:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DrawnTextsTest,
    ::testing::Values(
        View{"Lobby", {"--offline", "--seconds", "100", "--world"}, {}},
        // A new save opens on level 1-1 with its start panel.
        View{"NewSaveRestaurant", {"--offline", "--seconds", "100", "--restaurant", "1"}, {"Burger Diner", "1", "Play"}},
        View{"StartPanelBoosts",
             {"--offline", "--tap-button", "__SelectCheckpointButton"},
             {"Super Cook", "Double Profit", "Instant Cook", "Play"},
             kProgressSave},
        View{"Store", {"--offline", "--tap-button", "ShopButton"}, {"Store"}},
        View{"Completed", {"--autoplay", "--level", "1011", "--after-end", "3"}, {}}),
    [](const ::testing::TestParamInfo<View>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace drawn_texts_test
