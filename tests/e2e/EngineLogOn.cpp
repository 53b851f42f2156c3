// The games these tests start keep the engine's logger on (children inherit
// this process's environment): their checks read its entries in the log
// file. A test that runs a player's game sets the variable itself.
#include <cstdlib>

namespace e2e_engine_log_on {
namespace {

struct EngineLogOn {
  EngineLogOn() { ::setenv("GAME_ENGINE_LOG", "on", 0); }
};
const EngineLogOn kEngineLogOn;

}  // namespace
}  // namespace e2e_engine_log_on
