/*
 * Checks the endpoint table that maps a request message's name to its URI, logical method, scheme,
 * time-out and two flags. The table is shared by the whole process and grows as extension tables
 * load, so the tests fall in two groups. Those named APIConfigTest work with the full table or a
 * bare entry, while the death tests run each check in a new process, where the first access and
 * the order of loads are under the test's control.
 */
#include "net/APIConfig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include <unistd.h>

#include "protocol/leaderboard_api.proto.h"
#include "protocol/notification_api.proto.h"
#include "protocol/Reflection.h"

using namespace CorvaneKit::Network::API;

namespace {

constexpr std::size_t kBaseRows = 53;
// The addends are the rows of the abtest, leaderboard, notification and personas extensions, in
// that order: 53 + 1 + 7 + 2 + 2 = 65. A row added to an extension changes its addend here and its
// count in the death tests.
constexpr std::size_t kAllRows = kBaseRows + 1 + 7 + 2 + 2;

// Collects into a sorted set, so the comparisons below do not depend on the order in which the
// table is walked, and a failure prints the names.
std::set<std::string> NamesWhere(const std::function<bool(const APIEntry&)>& pred) {
  std::set<std::string> names;
  for (const auto& [name, entry] : APIConfig::APIEntries())
    if (pred(entry)) names.insert(name);
  return names;
}

// Runs `check` in a newly started copy of this test program, where the table
// has not been built yet; `check` returns an empty text on success.
void ExpectInFreshProcess(const std::function<std::string()>& check) {
  // The threadsafe style starts the program anew and replays the test body up to the death test;
  // the fast style would fork and inherit whatever table this process has already built. Code that
  // runs before this helper in a test must therefore leave the table alone.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::string why = check();
        if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
        std::exit(why.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Assertions that fail in the child would not change its exit status, which depends on the
// returned text alone, so checks report through this text instead.
std::string Expect(bool ok, const std::string& what) { return ok ? "" : what; }

}  // namespace

TEST(APIConfigTest, SpotRowsCarryAllSixFields) {
  struct Case { const char* name; const char* uri; const char* method; const char* scheme; int timeout; bool gzip, ignoreAuth; };
  // Several rows share a URI and differ in the method: /api/profile serves GET, POST and PUT under
  // three message names. The name is the key, so a lookup by URI would be ambiguous.
  const Case cases[] = {
      {"CHeartBeat", "/api/heart_beat", "GET", "https", 10, false, false},
      {"CGetConfig", "/client_config", "GET", "http", 10, false, true},
      {"CSendEvents", "/bi", "POST", "https", 10, true, true},
      {"CLogin", "/api/account/login", "POST", "https", 20, false, true},
      {"CBindFacebook", "/api/account/facebook", "POST", "https", 20, false, false},
      {"CUnbindEmailVerify", "/api/account/email_verify/logout", "POST", "https", 10, false, false},
      {"CGetProfile", "/api/profile", "GET", "https", 10, false, false},
      {"CCreateProfile", "/api/profile", "POST", "https", 20, true, false},
      {"CUpdateProfile", "/api/profile", "PUT", "https", 60, true, false},
      {"CFulfillPayment", "/api/payment/fulfill", "POST", "https", 20, false, false},
      {"CListUnfulfilledPayments", "/api/payment/list_unfulfilled", "POST", "https", 20, false, false},
      {"CCheckClaimMails", "/api/mail/mul_check_claim", "POST", "https", 10, false, false},
      {"CListAnnouncements", "/announcement", "GET", "https", 10, false, true},
      {"CUploadFile", "/api/helpers/upload_file", "POST", "https", 30, true, false},
      {"CGetNewResBundles", "/api/bundle_activity/new_res_bundles", "GET", "https", 10, false, false},
      {"CGetTestGroups", "/api/account/test_groups", "GET", "https", 60, false, false},
      {"CGetProfileFixList", "/api/profile/fix", "POST", "https", 10, false, false},
      {"CDeleteProfileFix", "/api/profile/fix", "DELETE", "https", 10, false, false},
      {"CGetABTestConfig", "/api/abtest", "GET", "https", 10, false, false},
      {"CListLeaderboardFriends", "/api/leaderboard/friends", "GET", "https", 10, false, false},
      {"CUpdateMultipleLeaderboards", "/api/leaderboard/mul", "POST", "https", 10, false, false},
      {"CGetMultipleLeaderboardsMeInfo", "/api/leaderboard/mul_me", "GET", "https", 10, false, false},
      {"CQuitMultipleLeaderboards", "/api/leaderboard/mul_quit", "POST", "https", 10, false, false},
      {"CJoinNotificationChannel", "/api/notification/join", "POST", "https", 10, false, false},
      {"CLeaveNotificationChannel", "/api/notification/leave", "POST", "https", 10, false, false},
      {"CUpdatePersonas", "/api/personas", "POST", "https", 10, false, false},
  };
  APIConfig::LoadAll();
  for (const Case& c : cases) {
    const APIEntry* e = APIConfig::Find(c.name);
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(e->uri, c.uri) << c.name;
    EXPECT_EQ(e->method, c.method) << c.name;
    EXPECT_EQ(e->scheme, c.scheme) << c.name;
    EXPECT_EQ(e->timeout, c.timeout) << c.name;
    EXPECT_EQ(e->gzip, c.gzip) << c.name;
    EXPECT_EQ(e->ignoreAuth, c.ignoreAuth) << c.name;
  }
}

TEST(APIConfigTest, WholeTableShape) {
  EXPECT_EQ(APIConfig::APIEntries().size(), kAllRows);
  EXPECT_EQ(NamesWhere([](const APIEntry& e) { return e.ignoreAuth; }),
            (std::set<std::string>{"CGetConfig", "CSendEvents", "CLogin", "CListAnnouncements"}));
  EXPECT_EQ(NamesWhere([](const APIEntry& e) { return e.gzip; }),
            (std::set<std::string>{"CSendEvents", "CCreateProfile", "CUpdateProfile", "CUploadFile"}));
  EXPECT_EQ(NamesWhere([](const APIEntry& e) { return e.scheme != "https"; }), (std::set<std::string>{"CGetConfig"}));
  EXPECT_TRUE(NamesWhere([](const APIEntry& e) {
                return e.uri.empty() || e.uri[0] != '/' ||
                       !(e.method == "GET" || e.method == "POST" || e.method == "PUT" || e.method == "DELETE");
              }).empty());
  // A row whose time-out is anything but 10 seconds has to be listed here, including one that kept
  // the entry's default of 9.
  EXPECT_EQ(NamesWhere([](const APIEntry& e) { return e.timeout != 10; }),
            (std::set<std::string>{"CLogin", "CBindFacebook", "CCreateProfile", "CUpdateProfile", "CPreparePayment",
                                   "CFulfillPayment", "CListUnfulfilledPayments", "CUploadFile", "CGetTestGroups"}));
  for (const auto& [name, entry] : APIConfig::APIEntries()) EXPECT_EQ(name[0], 'C') << name;
}

TEST(APIConfigTest, UnknownNamesHaveNoEndpoint) {
  // A key has to match in full and in case: a trailing space, a lower-case initial, the
  // package-qualified name and the reply's name all miss.
  for (const char* name : {"", "CListProfiles", "Request", "PNotificationMessage", "clogin", "CLogin ",
                           "CorvaneKit.Network.API.Protocol.CLogin", "SLogin"})
    EXPECT_EQ(APIConfig::Find(name), nullptr) << name;
}

TEST(APIConfigTest, LoadingAgainAddsNothingAndKeepsEntries) {
  APIConfig::LoadAll();
  // The addresses are compared after the reloads, not just the contents, so a reload that replaced
  // or moved an existing entry would fail even with equal fields.
  const APIEntry* login = APIConfig::Find("CLogin");
  const APIEntry* personas = APIConfig::Find("CGetPersonas");
  APIConfig::Load();
  APIConfig::LoadAll();
  APIConfig::LoadAll("LeaderboardAPIConfig");
  AbtestAPIConfig::Load();
  LeaderboardAPIConfig::Load();
  NotificationAPIConfig::Load();
  PersonasAPIConfig::Load();
  Rm9APIConfig::Load();
  EXPECT_EQ(APIConfig::APIEntries().size(), kAllRows);
  EXPECT_EQ(APIConfig::Find("CLogin"), login);
  EXPECT_EQ(APIConfig::Find("CGetPersonas"), personas);
}

TEST(APIConfigTest, DefaultEntry) {
  APIEntry e;
  EXPECT_EQ(e.uri, "/");
  EXPECT_EQ(e.method, "POST");
  EXPECT_EQ(e.scheme, "https");
  EXPECT_EQ(e.timeout, 9);
  EXPECT_FALSE(e.gzip);
  EXPECT_FALSE(e.ignoreAuth);
}

TEST(APIConfigDeathTest, FirstLookupBuildsBaseAndEveryExtension) {
  ExpectInFreshProcess([] {
    // The leftmost Find is the first use of the table in this process, and the four names come
    // from four different extensions, so one lookup has to bring them all.
    return Expect(APIConfig::Find("CGetABTestConfig") && APIConfig::Find("CQuitMultipleLeaderboards") &&
                      APIConfig::Find("CLeaveNotificationChannel") && APIConfig::Find("CUpdatePersonas") &&
                      APIConfig::APIEntries().size() == kAllRows,
                  "first lookup did not build the whole table");
  });
}

TEST(APIConfigDeathTest, NamedTableLoadsOnlyThatExtension) {
  // `rows` counts what is added to the base: the leaderboard case expects 53 + 7 = 60. Cases with
  // 0 look up a base row instead, and an unknown name gives the same result as an extension
  // without rows.
  struct Case { const char* className; std::size_t rows; const char* oneOfItsRows; };
  const Case cases[] = {{"AbtestAPIConfig", 1, "CGetABTestConfig"},
                        {"LeaderboardAPIConfig", 7, "CListLeaderboard"},
                        {"NotificationAPIConfig", 2, "CJoinNotificationChannel"},
                        {"PersonasAPIConfig", 2, "CGetPersonas"},
                        {"Rm9APIConfig", 0, "CHeartBeat"},
                        {"NoSuchAPIConfig", 0, "CHeartBeat"},
                        {"APIConfig", 0, "CHeartBeat"}};
  for (const Case& c : cases) {
    ExpectInFreshProcess([c] {
      APIConfig::LoadAll(c.className);
      const std::size_t size = APIConfig::APIEntries().size();
      return Expect(size == kBaseRows + c.rows && APIConfig::Find(c.oneOfItsRows),
                    std::string(c.className) + ": " + std::to_string(size) + " rows");
    });
  }
}

TEST(APIConfigDeathTest, OtherExtensionArrivesWhenItsLoadRunsLater) {
  ExpectInFreshProcess([] {
    APIConfig::LoadAll("PersonasAPIConfig");
    // The failed lookup of a leaderboard name must not pull that extension in; only the explicit
    // Load below does, taking the count to 53 + 2 + 7 = 62.
    if (!APIConfig::Find("CGetPersonas") || APIConfig::Find("CListLeaderboard")) return std::string("before");
    LeaderboardAPIConfig::Load();
    return Expect(APIConfig::Find("CListLeaderboard") && APIConfig::APIEntries().size() == kBaseRows + 2 + 7, "after");
  });
}

TEST(APIConfigDeathTest, TheSettingsNameTheTableAndABuiltSchemaFileAddsItsRows) {
  ExpectInFreshProcess([] {
    // The settings name one table (the deployment's file overrides the built-in one).
    // One file per process: two runs of the suite at once must not share it.
    const std::string path =
        testing::TempDir() + "api_config_class_settings." + std::to_string(::getpid()) + ".json";
    if (std::FILE* f = std::fopen(path.c_str(), "w")) {
      std::fputs("{\"API_Config_Class_Name\": \"PersonasAPIConfig\"}", f);
      std::fclose(f);
    }
    ::setenv("GAME_SECRETS", path.c_str(), 1);
    // The variable has to be set before this first lookup, because the lookup builds the table
    // from the name in the settings. Both happen in the child, so the environment of the test
    // program itself stays as it was.
    if (!APIConfig::Find("CGetPersonas")) return std::string("the named table is missing");
    if (APIConfig::Find("CListLeaderboard") || APIConfig::Find("CGetABTestConfig"))
      return std::string("a table the settings did not name is there");
    if (APIConfig::APIEntries().size() != kBaseRows + 2) return std::string("more than base and personas rows");
    // Building the leaderboard schema file's descriptor, for any reason, adds its rows.
    CorvaneKit::Network::API::Protocol::CListLeaderboard::descriptor();
    if (!APIConfig::Find("CListLeaderboard") || APIConfig::Find("CGetABTestConfig") ||
        APIConfig::APIEntries().size() != kBaseRows + 2 + 7)
      return std::string("the built schema file's rows did not arrive");
    // So does asking the file's descriptor holder.
    CorvaneKit::Network::API::Protocol::AbtestApiReflection::Descriptor();
    // One abtest row brings the count to 53 + 2 + 7 + 1 = 63; the two notification rows are still
    // absent.
    return Expect(APIConfig::Find("CGetABTestConfig") && APIConfig::APIEntries().size() == kBaseRows + 2 + 7 + 1,
                  "the holder's file's rows did not arrive");
  });
}
