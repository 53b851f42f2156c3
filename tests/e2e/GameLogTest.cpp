// The game's log file: the game writes its own record to its data folder,
// the engine's entries (unfilled seams' warnings) only with the engine's
// logger kept on, and a login and a purchase leave no
// token, receipt or secret in it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "account/AccountManager.h"
#include "economy/iap/IAPFixture.h"
#include "engine/LogFile.h"
#include "platform/purchase/LocalPurchaseStore.h"

namespace game_log_test {

namespace {

namespace fs = std::filesystem;

// A run that boots through the configuration and stops there (exit 2), with
// the engine's logger setting at `setting`.
e2e::GameRun RunToTheStop(const fs::path& dir, const char* setting) {
  const char* before = std::getenv("GAME_ENGINE_LOG");
  const std::string kept = before ? before : "";
  ::setenv("GAME_ENGINE_LOG", setting, 1);
  e2e::GameRun run = e2e::RunGame({"--autoplay", "--level", "9999", "--data", (dir / "data").string()}, dir);
  if (before) ::setenv("GAME_ENGINE_LOG", kept.c_str(), 1);
  else ::unsetenv("GAME_ENGINE_LOG");
  return run;
}

TEST(GameLogTest, WithTheEngineLoggerOnTheLogAlsoHoldsItsSeamWarnings) {
  const fs::path dir = fs::temp_directory_path() / ("game_log." + std::to_string(getpid()));
  fs::remove_all(dir);
  const e2e::GameRun run = RunToTheStop(dir, "on");
  ASSERT_TRUE(run.code.has_value()) << run.Both();
  EXPECT_EQ(*run.code, 2) << run.Both();
  const std::string log = e2e::ReadWhole(dir / "data" / "game.log");
  ASSERT_FALSE(log.empty()) << run.Both();
  std::istringstream lines(log);
  const std::regex shape(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (INFO|WARN|ERROR|EXCEPTION) [^ ]+: .+$)");
  int seamWarnings = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(std::regex_match(line, shape)) << line;
    seamWarnings += line.find(" WARN ") != std::string::npos && line.find(" is not connected: ") != std::string::npos;
  }
  EXPECT_GT(seamWarnings, 0) << log;
  EXPECT_NE(log.find("[boot] stopping: --level 9999: no such level"), std::string::npos) << log;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

// A player's run: the engine's logger is off, and the log holds the game's
// own record (here the stop at start) and none of the engine's entries.
TEST(GameLogTest, WithTheEngineLoggerOffTheLogHoldsOnlyTheGamesOwnRecord) {
  const fs::path dir = fs::temp_directory_path() / ("game_log_off." + std::to_string(getpid()));
  fs::remove_all(dir);
  const e2e::GameRun run = RunToTheStop(dir, "");
  ASSERT_TRUE(run.code.has_value()) << run.Both();
  EXPECT_EQ(*run.code, 2) << run.Both();
  const std::string log = e2e::ReadWhole(dir / "data" / "game.log");
  EXPECT_NE(log.find("[boot] stopping: --level 9999: no such level"), std::string::npos) << log;
  EXPECT_EQ(log.find(" is not connected: "), std::string::npos) << log;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

class GameLogSecretsTest : public iaptest::IAPFixture {};

TEST_F(GameLogSecretsTest, ALoginAReloginAndAPurchaseLeaveNoTokenReceiptOrSecretInTheLog) {
  const fs::path path = dir / "game.log";
  ASSERT_TRUE(engine::LogFile::Open(path));
  Boot();
  // The account manager's own login, with the tokens it keeps.
  auto* account = CorvaneKit::Account::AccountManager::Instance();
  std::optional<bool> first;
  account->Login([&](bool ok) { first = ok; });
  ASSERT_TRUE(StepUntil([&] { return first.has_value(); }));
  ASSERT_EQ(first, true);
  SettleNetwork();
  const std::string token = account->Token(), refresh = account->RefreshToken();
  ASSERT_FALSE(token.empty());
  ASSERT_FALSE(refresh.empty());

  const iaptest::Outcome bought = Buy(iaptest::kSmall);
  ASSERT_TRUE(bought.success);
  // The access token runs out: the next login goes with the refresh token.
  account->OnTokenExpire();
  std::optional<bool> again;
  account->Login([&](bool ok) { again = ok; });
  ASSERT_TRUE(StepUntil([&] { return again.has_value(); }));
  SettleNetwork();
  const std::string secondToken = account->Token();

  std::vector<std::string> secrets{token, refresh, secondToken, account->RefreshToken(), iaptest::kSecret};
  for (const auto& t : CorvaneKit::Purchase::LocalPurchaseStore::Instance()->Transactions())
    if (!t.receipt.empty()) secrets.push_back(t.receipt);
  engine::LogFile::Close();

  const std::string log = e2e::ReadWhole(path);
  ASSERT_FALSE(log.empty()) << "the login and purchase logged nothing, so nothing was checked";
  for (const auto& secret : secrets) {
    ASSERT_GE(secret.size(), 6u) << "too short to search for";
    EXPECT_EQ(log.find(secret), std::string::npos) << "\"" << secret << "\" is in the log:\n" << log;
  }
}

}  // namespace

}  // namespace game_log_test
