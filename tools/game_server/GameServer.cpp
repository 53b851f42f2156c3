#include "game_server/GameServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "game_server/Handlers.h"
#include "game_server/Wire.h"
#include "protocol/MessageRegistry.h"
#include "protocol/Protocol.h"

namespace Loopback {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;

std::int64_t SystemNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Handlers::Outcome Fail(P::ErrorCode code, std::string text) { return {code, std::move(text), nullptr}; }

}  // namespace

struct GameServer::Impl {
  Options options;
  std::unique_ptr<Store> store;
  Handlers handlers;
  Routes routes;
  CorvaneKit::Bytes secret;
  httplib::Server http;
  std::thread thread;
  std::atomic<bool> runActive{false}, stopRequested{false};
  int port = -1;

  Impl(Options opts, std::unique_ptr<Store> db)
      : options(std::move(opts)), store(std::move(db)), handlers(*store, options.settings) {
    const auto key = CorvaneKit::AsBytes(options.settings.apiSecret);
    secret.assign(key.begin(), key.end());
    if (!options.clock) options.clock = SystemNowMs;
    http.set_payload_max_length(kMaxRequestBody);
    http.set_keep_alive_timeout(2);
    if (options.files.root.empty()) options.files.root = options.settings.resourceRoot;
    AddFileRoute(http, options.files);
    auto serve = [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); };
    http.Post(".*", serve).Get(".*", serve).Put(".*", serve).Delete(".*", serve).Patch(".*", serve);
  }

  Handlers::Outcome Process(const httplib::Request& req, std::int64_t now, std::string& name) {
    const Route* route = req.method == "POST" ? routes.Find(req.path, req.get_header_value("x-method")) : nullptr;
    if (!route) return Fail(P::API_NOT_EXISTS_ERROR, "api not exists");
    name = route->requestName;
    std::uint64_t playerId = 0;
    if (route->needsLogin) {
      auto player = handlers.Authenticate(req.get_header_value("x-token"), now);
      if (!player) return Fail(P::TOKEN_EXPIRE_ERROR, "token expired");
      playerId = *player;
    }
    std::string error;
    auto plain = OpenBody(req.body, req.has_header("x-gzip"), secret, error);
    if (!plain) return Fail(P::PARAMETER_ERROR, "malformed body: " + error);
    auto request = P::Parse(name, *plain, &error);
    if (!request) return Fail(P::PARAMETER_ERROR, "malformed body");
    return handlers.Handle(name, *request, playerId, now);
  }

  void Serve(const httplib::Request& req, httplib::Response& res) {
    const std::int64_t now = options.clock();
    std::string name = "-", body;
    bool gzipped = false;
    Handlers::Outcome outcome;
    try {
      outcome = Process(req, now, name);
      if (outcome.reply)
        body = SealBody(outcome.reply->SerializeAsString(), req.get_header_value("x-accept-gzip") == "1", secret,
                        gzipped);
    } catch (const std::exception& e) {
      if (options.log) options.log("error in " + name + ": " + e.what());
      outcome = Fail(P::UNKNOWN_ERROR, "internal error");
      body.clear();
      gzipped = false;
    }
    res.status = 200;
    res.set_header("x-server-time", std::to_string(now));
    res.set_header("x-errno", std::to_string(outcome.code));
    if (outcome.code != 0) res.set_header("x-errmsg", outcome.message);
    if (gzipped) res.set_header("x-gzip", "1");
    res.set_content(body, "application/octet-stream");
    if (options.log)
      options.log(req.method + " " + req.path + " " + req.get_header_value("x-method") + " " + name + " -> " +
                  std::to_string(outcome.code));
  }
};

GameServer::GameServer(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

GameServer::~GameServer() { Stop(); }

std::unique_ptr<GameServer> GameServer::Create(Options options, std::string& error) {
  if (options.settings.apiSecret.empty()) {
    error = "the API secret is empty";
    return nullptr;
  }
  auto store = Store::Open(options.settings.databasePath, error);
  if (!store) return nullptr;
  return std::unique_ptr<GameServer>(new GameServer(std::make_unique<Impl>(std::move(options), std::move(store))));
}

int GameServer::Bind() {
  if (impl->port >= 0) return impl->port;
  const int wanted = impl->options.settings.port;
  if (wanted == 0)
    impl->port = impl->http.bind_to_any_port("127.0.0.1");
  else
    impl->port = impl->http.bind_to_port("127.0.0.1", wanted) ? wanted : -1;
  return impl->port;
}

bool GameServer::Run() {
  // Marked active before the stop check, so a Stop racing with this start
  // either prevents the listen or waits for it.
  impl->runActive = true;
  bool served = false;
  if (impl->port >= 0 && !impl->stopRequested) served = impl->http.listen_after_bind();
  impl->runActive = false;
  return served;
}

int GameServer::Start() {
  if (Bind() < 0) return -1;
  impl->thread = std::thread([this] { Run(); });
  return impl->port;
}

void GameServer::Stop() {
  impl->stopRequested = true;
  // stop() acts only once the listen loop runs; repeat until it has ended.
  while (impl->runActive) {
    impl->http.stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (impl->thread.joinable()) impl->thread.join();
}

int GameServer::Port() const { return impl->port; }
Store& GameServer::Data() { return *impl->store; }

}  // namespace Loopback
