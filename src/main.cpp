// The game's executable: starts the engine headless, loads the first scene and
// runs the frame loop in real time.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Engine.h"

namespace {

constexpr const char* kFirstScene = "Main";

void PrintHelp() {
  std::printf(
      "usage: game [options]\n"
      "  --seconds N       run the frame loop for N seconds of real time, then quit\n"
      "                    (default: until the game quits)\n"
      "  --scene NAME      first scene to load (default: %s)\n"
      "  --resources DIR   folder of the built-in resources\n"
      "  --data DIR        folder for the player's saved data\n"
      "  --help            show this text\n",
      kFirstScene);
}

}  // namespace

// Exit codes: 0 after a normal run or the help text, 1 when the first scene is not found, 2 for a
// bad command line.
int main(int argc, char** argv) {
  // A negative value means no time limit; the option itself refuses numbers below zero.
  double seconds = -1;
  std::string scene = kFirstScene;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Advances the loop's own index, so the value is not read again as an option. Whatever follows
    // is taken as it is: "--scene --help" asks for a scene called "--help".
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "game: %s needs a value\n", arg.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      return 0;
    } else if (arg == "--seconds") {
      char* end = nullptr;
      const char* text = value();
      seconds = std::strtod(text, &end);
      // The first test catches text without a number, the second catches leftovers: "5s" parses as
      // 5 but stops at "s" and is refused, while "1.5" passes.
      if (end == text || *end != '\0' || seconds < 0) {
        std::fprintf(stderr, "game: --seconds needs a non-negative number\n");
        return 2;
      }
    } else if (arg == "--scene") {
      scene = value();
    } else if (arg == "--resources") {
      engine::Resources::SetBuiltInRoot(value());
    } else if (arg == "--data") {
      engine::Application::SetPersistentDataPath(value());
    } else {
      std::fprintf(stderr, "game: unknown option %s (see --help)\n", arg.c_str());
      return 2;
    }
  }

  engine::MainThreadDispatcher::MarkMainThread();
  // Has to follow the option loop, since --data decides which folder the file is in.
  engine::Preferences::Open(engine::Application::PersistentDataPath() / "preferences.sqlite");
  engine::Time::SetTargetFrameRate(60);
  if (!engine::SceneManager::LoadScene(scene)) {
    std::fprintf(stderr, "game: scene '%s' not found under %s\n", scene.c_str(),
                 engine::Resources::BuiltInRoot().c_str());
    return 1;
  }
  std::int64_t frames = engine::World::RunRealtime(seconds);
  engine::World::SendApplicationQuit();
  // Closed after the quit notification, so quit handlers can still use the preferences.
  engine::Preferences::Close();

  double elapsed = engine::Time::RealtimeSinceStartup();
  std::printf("game: scene %s, %lld frames in %.2f s (%.1f fps), %zu root objects\n",
              engine::SceneManager::ActiveSceneName().c_str(), static_cast<long long>(frames), elapsed,
              elapsed > 0 ? static_cast<double>(frames) / elapsed : 0.0, engine::GameObject::Roots().size());
  return 0;
}
