// game_server --settings FILE [--port N] [--db FILE] [--resources DIR] [--activities FILE] [--mails FILE]
//             [--coupons FILE] [--accounts FILE]
//             [--gifts FILE]
// The loopback game server for local play and the client's end-to-end tests.
// Prints "listening on 127.0.0.1:<port>" once it accepts requests and stops
// cleanly on SIGINT or SIGTERM.
#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "game_server/GameServer.h"

namespace {

// Printed to stdout for --help and to stderr for a bad command line. A new option needs five edits
// that the compiler does not tie together: this text, a variable in main, the name in the argument
// check, a branch that stores the value, and the line that copies it into the settings.
constexpr const char* kUsage =
    "usage: game_server --settings FILE [--port N] [--db FILE] [--resources DIR] [--activities FILE] [--mails FILE]\n"
    "                   [--coupons FILE] [--accounts FILE]\n"
    "                   [--gifts FILE] [--shop-config FILE] [--sale-bundles FILE] [--client-configs FILE]\n"
    "  --resources DIR   serve the files of DIR below /res/ (asset bundles and their version file)\n"
    "  --activities FILE the live events (settings key \"activitiesFile\"), re-read on every request:\n"
    "                    {\"activities\": [{\"enabled\": true, \"activityId\": \"spring-1\",\n"
    "                      \"activityType\": \"OPS_EVENT_TYPE_SPRING\", \"startTime\": \"<ms>\", \"endTime\": \"<ms>\",\n"
    "                      \"rewardEndTime\": \"<ms>\", \"config\": \"<json text>\", \"resourcePath\": [\"...\"]}]}\n"
    "                    Set \"enabled\" false to switch an event off (it is announced as ended by\n"
    "                    hand); clients ask again once their cache (SeverActivityDataFetchCD) runs out.\n"
    "                    Without a file the events come from the database (Store::PutActivity).\n"
    "  --mails FILE      mail for players (settings key \"mailsFile\"), re-read on every mail request:\n"
    "                    {\"mails\": [{\"mailId\": \"welcome-1\", \"playerId\": \"0\", \"mailType\": \"NORMAL\",\n"
    "                      \"mailInfo\": {\"title\": \"...\", \"message\": \"...\"},\n"
    "                      \"rewards\": [{\"rewardType\": \"<RewardsConfig Name>\", \"rewardValue\": 50}],\n"
    "                      \"expire\": \"<ms, 0 never>\", \"isPop\": false, \"link\": \"https://...\"}]}\n"
    "                    \"playerId\" \"0\" (or none) sends a mail to every player; each player claims\n"
    "                    each mail once (claims are kept when the file changes). Without a file the\n"
    "                    mail comes from the database (Store::PutMail).\n"
    "  --shop-config FILE   the store sales (settings key \"shopConfigFile\"), re-read on every request:\n"
    "                    an SGetShopConfig in JSON form, {\"shopSaleConfigs\": [{\"shopItemId\": 2, ...}]}\n"
    "  --sale-bundles FILE  the special-offer sales (\"saleBundlesFile\"), re-read on every request:\n"
    "                    an SGetNewResBundles in JSON form, {\"bundleActivities\": [{\"bundleId\": ...}]}\n"
    "  --client-configs FILE  client configuration texts by route (\"clientConfigsFile\"), re-read:\n"
    "                    {\"crossPromo\": {\"version\": {\"3\": \"1\"}, \"apps-new\": [...]}}\n"
    "  --coupons FILE    coupons to redeem (settings key \"couponsFile\"), re-read on every coupon request:\n"
    "                    {\"coupons\": [{\"couponId\": \"SPRING-GIFT\", \"title\": \"...\", \"message\": \"...\",\n"
    "                      \"rewards\": [{\"rewardType\": \"<RewardsConfig Name>\", \"rewardValue\": 50}],\n"
    "                      \"expire\": \"<ms, 0 never>\", \"maxClaims\": 100}]}\n"
    "                    Each player redeems each coupon once; \"maxClaims\" (none: no limit) caps the\n"
    "                    players. A link opens it in the game: ...?route=coupon&couponId=SPRING-GIFT.\n"
    "                    Without a file coupons come from the database (Store::PutCoupon).\n"
    "  --gifts FILE      gifts and asks between Facebook friends (settings key \"giftsFile\"), read on every\n"
    "                    gift request: {\"gifts\": [{\"giftId\": \"from-ann-1\", \"senderFacebookId\": \"fb-ann\",\n"
    "                      \"receiverFacebookId\": \"fb-bob\", \"giftStatus\": \"SENT\", \"createdAt\": <ms>}]}\n"
    "                    \"giftStatus\" SENT is a gift, ASKED a request; a gift id already known keeps its\n"
    "                    state (a claimed gift stays claimed). \"createdAt\" (none: first read) makes\n"
    "                    \"isToday\" (the server's UTC day). The players' Facebook ids are their bound ones.\n"
    "                    Without a file gifts come from the database (Store::PutGifts) and from players.\n"
    "  --accounts FILE   the outside accounts whose tokens it accepts (settings key \"accountsFile\"),\n"
    "                    re-read whenever a Facebook or Apple token is checked:\n"
    "                    {\"accounts\": [{\"kind\": \"facebook\", \"tokenSha256\": \"<hex SHA-256 of the token>\",\n"
    "                      \"id\": \"1000100010001\", \"name\": \"...\", \"email\": \"...\"}]}\n"
    "                    \"kind\" is \"facebook\" or \"apple\" (whose token is the identity token). A token\n"
    "                    it does not know is refused. Without a file they come from the database\n"
    "                    (Store::PutOutsideAccount).\n"
    "  Shared pictures (CUploadFile) are kept in the settings' \"uploadFolder\" (default: \"uploads\"\n"
    "  beside the database) under names of the server's own and answered as \"uploadBaseUrl\" + name.\n";

// Takes plain decimal digits only, so a sign, a space or a trailing letter gives no value. The
// limit of five characters keeps std::stoi within int: the largest text that reaches it is
// "99999", which the range check then refuses. "0" is accepted, and leading zeros are dropped, so
// "00080" gives 80.
std::optional<int> ParsePort(const std::string& text) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int port = std::stoi(text);
  if (port > 65535) return std::nullopt;
  return port;
}

}  // namespace

int main(int argc, char** argv) {
  std::string settingsPath, dbPath, resourcesPath, activitiesPath, mailsPath, couponsPath;
  std::string giftsPath;
  std::string accountsPath;
  std::string shopConfigPath, saleBundlesPath, clientConfigsPath;
  // Optional so that "--port 0" can be told from no --port at all.
  std::optional<int> port;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Tested before the check for a value, since these two stand alone. Arguments are read left to
    // right, so a bad one before --help still ends with status 2.
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // Each remaining option takes one value, and the first test guarantees that argv[++i] below
    // exists. A name listed here without a branch of its own below would fall through to the last
    // one and have its value read as a port.
    if (i + 1 >= argc || (arg != "--settings" && arg != "--port" && arg != "--db" && arg != "--resources" &&
                          arg != "--activities" && arg != "--mails" &&
                          arg != "--gifts" &&
                          arg != "--coupons" && arg != "--accounts" &&
                          arg != "--shop-config" && arg != "--sale-bundles" && arg != "--client-configs")) {
      std::cerr << "game_server: unknown or incomplete argument " << arg << "\n" << kUsage;
      return 2;
    }
    // Takes the next argument whatever it looks like: "--db --port" makes "--port" the database
    // path. The loop's own ++i then steps past the value. An option given twice keeps its last
    // value.
    const std::string value = argv[++i];
    if (arg == "--settings") {
      settingsPath = value;
    } else if (arg == "--db") {
      dbPath = value;
    } else if (arg == "--resources") {
      resourcesPath = value;
    } else if (arg == "--activities") {
      activitiesPath = value;
    } else if (arg == "--mails") {
      mailsPath = value;
    } else if (arg == "--coupons") {
      couponsPath = value;
    } else if (arg == "--gifts") {
      giftsPath = value;
    } else if (arg == "--accounts") {
      accountsPath = value;
    } else if (arg == "--shop-config") {
      shopConfigPath = value;
    } else if (arg == "--sale-bundles") {
      saleBundlesPath = value;
    } else if (arg == "--client-configs") {
      clientConfigsPath = value;
    } else if (!(port = ParsePort(value))) {
      // Only --port gets this far. The condition assigns and tests at once, so a value that is no
      // port ends the program here instead of leaving the settings' port in force.
      std::cerr << "game_server: --port takes a number from 0 to 65535\n";
      return 2;
    }
  }
  // The settings file is the one required argument; the others only replace values read from it.
  if (settingsPath.empty()) {
    std::cerr << kUsage;
    return 2;
  }

  std::string error;
  // Loaded after the whole command line is read, so the overrides below win wherever --settings
  // stands among the arguments.
  auto settings = Loopback::LoadSettings(settingsPath, error);
  if (!settings) {
    std::cerr << "game_server: " << error << "\n";
    return 2;
  }
  // An explicit 0 is a value here and replaces the port of the settings file.
  if (port) settings->port = *port;
  // For this and the paths below, empty means not given. Passing "" therefore keeps the value from
  // the settings file and cannot clear it.
  if (!dbPath.empty()) settings->databasePath = dbPath;
  if (!resourcesPath.empty()) settings->resourceRoot = resourcesPath;
  if (!activitiesPath.empty()) settings->activitiesFile = activitiesPath;
  if (!mailsPath.empty()) settings->mailsFile = mailsPath;
  if (!couponsPath.empty()) settings->couponsFile = couponsPath;
  if (!giftsPath.empty()) settings->giftsFile = giftsPath;
  if (!accountsPath.empty()) settings->accountsFile = accountsPath;
  if (!shopConfigPath.empty()) settings->shopConfigFile = shopConfigPath;
  if (!saleBundlesPath.empty()) settings->saleBundlesFile = saleBundlesPath;
  if (!clientConfigsPath.empty()) settings->clientConfigsFile = clientConfigsPath;

  // Signals are taken by one waiting thread; every other thread inherits the
  // blocked mask, so none is interrupted by them.
  sigset_t stopSignals;
  // The set has to be initialised before signals are added to it.
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // A thread inherits the mask of the thread that starts it, so this has to come before the server
  // is created and before the waiter starts. From here on a stop signal stays pending until
  // sigwait takes it, so one that arrives during startup is acted on once the waiter runs.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  Loopback::GameServer::Options options;
  // A copy, because the message for a failed Bind still reads the port from `settings`.
  options.settings = *settings;
  // Log lines go to stderr, which leaves stdout to the "listening on" line that a calling script
  // may wait for.
  options.log = [](std::string_view line) { std::cerr << line << "\n"; };
  auto server = Loopback::GameServer::Create(std::move(options), error);
  if (!server) {
    std::cerr << "game_server: " << error << "\n";
    return 1;
  }
  // Bound before the waiter starts: an early return with a joinable std::thread in scope would end
  // the process through std::terminate.
  const int bound = server->Bind();
  if (bound < 0) {
    std::cerr << "game_server: cannot listen on 127.0.0.1:" << settings->port << "\n";
    return 1;
  }

  // The server is captured by reference, so the thread must be joined before main lets go of it.
  // The signal set is captured by value.
  std::thread waiter([&server, stopSignals] {
    int signal = 0;
    // Returns for either signal, whether it was sent to the whole process or, as at the end of
    // main, to this thread alone.
    sigwait(&stopSignals, &signal);
    server->Stop();
  });

  // Prints the port Bind returned, not the configured one. std::endl flushes, so a reader on a
  // pipe gets the line at once, before Run takes over this thread.
  std::cout << "listening on 127.0.0.1:" << bound << std::endl;
  const bool served = server->Run();
  // Wake the waiter if serving ended by itself, so the server outlives it.
  pthread_kill(waiter.native_handle(), SIGTERM);
  // SIGTERM is blocked in the waiter too, so the signal sent to it waits for sigwait and does not
  // kill the process. When serving ended by itself, the waiter still calls Stop, after Run has
  // returned; Stop has to allow for that.
  waiter.join();
  std::cerr << "game_server: stopped\n";
  // Status 2 means bad arguments or settings, 1 a failure to start or to serve, 0 a normal stop.
  return served ? 0 : 1;
}
