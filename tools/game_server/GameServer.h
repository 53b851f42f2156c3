#pragma once
// The loopback game server's HTTP front: listens on 127.0.0.1 only, takes the
// client's enciphered protocol-buffer requests (always POST, logical method in
// "x-method") and answers every one with status 200, "x-errno",
// "x-server-time" and, for errors, "x-errmsg"; the reply body is enciphered
// the way the client reads it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game_server/FileRoute.h"
#include "game_server/Settings.h"
#include "game_server/Store.h"

namespace Loopback {

class GameServer {
 public:
  struct Options {
    Settings settings;
    std::function<std::int64_t()> clock;        // server time in ms; the system clock when empty
    std::function<void(std::string_view)> log;  // one line per request (never a token or the secret)
    FileRouteOptions files;  // its root defaults to the settings' resourceRoot
  };

  // Opens the database; null with the reason in `error` on failure.
  static std::unique_ptr<GameServer> Create(Options options, std::string& error);
  ~GameServer();

  // Binds 127.0.0.1 at the settings' port (0: an ephemeral one); the bound
  // port, or -1.
  int Bind();
  // Serves until Stop; false when it was not bound.
  bool Run();
  // Bind, then Run on a thread of its own; the bound port, or -1.
  int Start();
  // Ends Run, from any thread, and waits for a Start thread. The server
  // cannot be started again.
  void Stop();

  int Port() const;
  Store& Data();

 private:
  struct Impl;
  explicit GameServer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl;
};

}  // namespace Loopback
