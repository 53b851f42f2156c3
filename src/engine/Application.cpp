/*
 * Holds what the engine reports about the application, screen and device in one Facts object, made
 * on first use and reached through F(). Values start from defaults and from what the Linux machine
 * tells, and setters overwrite them. The device id is the exception: it is worked out when asked
 * for and kept in a file in the data folder, so it depends on the data path set by then. Quitting
 * is a request that the program has to poll, raised by Quit() or by a termination signal.
 */
#include "engine/Application.h"

#include <signal.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "engine/Log.h"
#include "engine/ScreenSafeArea.h"

namespace engine {
namespace {

// A file that cannot be opened, or an empty one, gives an empty string, which PlainId then
// rejects.
std::string ReadFirstLine(const char* file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("model name", 0) == 0) {
      // A line such as "model name : Some CPU" yields "Some CPU"; the first such line is used, so
      // further cores are not read.
      auto colon = line.find(':');
      return colon == std::string::npos ? line : line.substr(line.find_first_not_of(' ', colon + 1));
    }
  return "unknown";
}

std::filesystem::path DefaultDataPath() {
  // A variable that is set but empty counts as unset. The order is GAME_DATA_DIR, then a folder
  // under HOME, then the temporary directory; HOME=/home/player gives
  // /home/player/.local/share/restaurant_game.
  if (const char* dir = std::getenv("GAME_DATA_DIR"); dir && *dir) return dir;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/restaurant_game";
  return std::filesystem::temp_directory_path() / "restaurant_game";
}

struct Facts {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string version = "1.0.0";
  std::string identifier = "com.corvane.restaurant";
  std::filesystem::path dataPath;
  bool development = false;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string language = "English";
  std::vector<std::string> openedUrls;
  std::atomic<bool> quit{false};

  int width = 1080, height = 1920;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  int sleepTimeout = Screen::kSystemSetting;
  float dpi = 440;
  // False while the safe area is simply the whole screen; `safeArea` has no meaning until this is
  // true.
  bool safeAreaPosed = false;
  Rect safeArea;

  std::string model, name, os, processor, uniqueId, advertisingId;
  // The installation id is read from (or made in) this data folder; a test
  // that poses as a device sets `uniqueIdPosed`.
  std::filesystem::path uniqueIdFolder;
  bool uniqueIdPosed = false;
  std::mutex uniqueIdLock;
  int memory = 0, frequency = 0, processors = 1;

  Facts() { ReadMachine(); }
  // Run by the constructor and again by ResetForTests. It discards a posed device id and puts the
  // data path back to its default, so a caller that wants another path must set it afterwards.
  void ReadMachine() {
    utsname u{};
    if (uname(&u) == 0) {
      os = std::string(u.sysname) + " " + u.release;
      name = u.nodename;
      model = std::string("PC ") + u.machine;
    }
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // Physical memory in megabytes. Dividing the page count first keeps the product small: 4194304
    // pages of 4096 bytes give 4096 * 4096 / 1024 = 16384. A failed query gives 0.
    memory = pages > 0 && pageSize > 0 ? static_cast<int>(pages / 1024 * pageSize / 1024) : 0;
    processors = static_cast<int>(std::thread::hardware_concurrency());
    processor = CpuModel();
    uniqueId.clear();
    uniqueIdFolder.clear();
    uniqueIdPosed = false;
    dataPath = DefaultDataPath();
  }
};

// Made on first use; later calls (several a frame: the screen's size) read
// the pointer instead of going through the static's guard.
[[gnu::noinline]] Facts& MakeFacts() {
  static Facts f;
  return f;
}

// Initialised at compile time, so F() finds a valid null even when called from another static
// object's constructor.
constinit std::atomic<Facts*> gFacts{nullptr};

inline Facts& F() {
  // Pairs with the release store below: a thread that sees the pointer also sees the finished
  // Facts. Threads that arrive together on first use all store the same address, as the static is
  // made once.
  if (Facts* f = gFacts.load(std::memory_order_acquire)) [[likely]]
    return *f;
  Facts& f = MakeFacts();
  gFacts.store(&f, std::memory_order_release);
  return f;
}

int gTestFolderCounter = 0;
std::filesystem::path gTestFolder;

constexpr const char* kInstallationIdFile = "device_id";

// A kept id is short and plain (letters, digits, '-', '_', '.').
bool PlainId(const std::string& id) {
  if (id.empty() || id.size() > 128) return false;
  // The cast matters because isalnum is undefined for negative values, which a plain char can hold
  // for bytes above 127.
  for (char c : id)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
  return true;
}

std::string NewInstallationId() {
  std::random_device device;
  std::string id;
  static const char* const kHex = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) {
    // Dashes go before digits 8, 12, 16 and 20, which gives groups of 8, 4, 4, 4 and 12: 36
    // characters in all, a form PlainId accepts when it is read back.
    if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
    id += kHex[device() & 0xF];
  }
  return id;
}

// The id of the installation whose data folder is `folder`: the one kept in
// its file, or a new one written there (a phone gives each installation its
// own id; two data folders on one machine are two installations). A file
// that cannot be written leaves the id for this run only.
std::string InstallationId(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kInstallationIdFile;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::string kept = ReadFirstLine(file.c_str());
    if (PlainId(kept)) return kept;
    Debug::LogWarning("the installation id in " + file.string() + " is not readable; a new one replaces it");
  }
  std::string id = NewInstallationId();
  // The error is not looked at here; if the folder is missing, opening the temporary file fails
  // and is handled below.
  std::filesystem::create_directories(folder, ec);
  // The id is written beside its final place and then renamed over it, so the real file never
  // holds a half-written id. Both names must lie in the same folder, since a rename does not cross
  // file systems.
  const std::filesystem::path temporary = folder / (std::string(kInstallationIdFile) + ".tmp");
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << id << "\n";
    // Closing flushes the buffer, so a write that fails late, as on a full disk, shows in the
    // stream state tested next.
    out.close();
    if (!out) {
      Debug::LogWarning("cannot keep the installation id in " + file.string() + "; it holds for this run only");
      std::filesystem::remove(temporary, ec);
      return id;
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    Debug::LogWarning("cannot keep the installation id in " + file.string() + ": " + ec.message());
    std::filesystem::remove(temporary, ec);
  }
  return id;
}

}  // namespace

RuntimePlatform Application::Platform() { return F().platform; }
void Application::SetPlatform(RuntimePlatform p) { F().platform = p; }
const std::string& Application::Version() { return F().version; }
void Application::SetVersion(std::string v) { F().version = std::move(v); }
const std::string& Application::Identifier() { return F().identifier; }
void Application::SetIdentifier(std::string id) { F().identifier = std::move(id); }
const std::filesystem::path& Application::PersistentDataPath() { return F().dataPath; }
void Application::SetPersistentDataPath(std::filesystem::path p) { F().dataPath = std::move(p); }
bool Application::IsDevelopmentBuild() { return F().development; }
void Application::SetDevelopmentBuild(bool d) { F().development = d; }
NetworkReachability Application::InternetReachability() { return F().reachability; }
void Application::SetInternetReachability(NetworkReachability r) { F().reachability = r; }
const std::string& Application::SystemLanguage() { return F().language; }
void Application::SetSystemLanguage(std::string l) { F().language = std::move(l); }

// Records the address and opens nothing; OpenedUrls gives the list back.
void Application::OpenURL(std::string url) { F().openedUrls.push_back(std::move(url)); }
const std::vector<std::string>& Application::OpenedUrls() { return F().openedUrls; }
namespace {
// A signal handler may do very little, so it just stores the number in a type the standard allows
// there; QuitRequested picks it up.
volatile std::sig_atomic_t gTerminationSignal = 0;
extern "C" void OnTerminationSignal(int signal) { gTerminationSignal = signal; }
}  // namespace

void Application::Quit() { F().quit = true; }
bool Application::QuitRequested() { return F().quit || gTerminationSignal != 0; }
// Replaces the default action of SIGTERM and SIGINT, which would end the process at once. After
// this call the main loop has to poll QuitRequested for these signals to have an effect.
void Application::QuitOnTerminationSignals() {
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

void Application::ResetForTests() {
  Facts& f = F();
  f.platform = RuntimePlatform::LinuxPlayer;
  f.version = "1.0.0";
  f.identifier = "com.corvane.restaurant";
  f.development = false;
  f.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  f.language = "English";
  f.openedUrls.clear();
  f.quit = false;
  gTerminationSignal = 0;
  f.width = 1080;
  f.height = 1920;
  f.orientation = ScreenOrientation::Portrait;
  f.sleepTimeout = Screen::kSystemSetting;
  f.dpi = 440;
  f.safeAreaPosed = false;
  f.advertisingId.clear();
  // Must come before the test folder is assigned below, because it sets the data path back to the
  // default.
  f.ReadMachine();
  // A fresh data folder per reset, so no test sees another's files.
  std::error_code ec;
  if (!gTestFolder.empty()) std::filesystem::remove_all(gTestFolder, ec);
  // The process id separates test programs running side by side and the counter separates resets
  // within one: process 4242 gets ..._4242_1, then ..._4242_2.
  gTestFolder = std::filesystem::temp_directory_path() /
                ("restaurant_game_test_" + std::to_string(getpid()) + "_" + std::to_string(++gTestFolderCounter));
  // Clears what an earlier process with the same id may have left under this name.
  std::filesystem::remove_all(gTestFolder, ec);
  std::filesystem::create_directories(gTestFolder, ec);
  if (ec) Debug::LogError("cannot create test data folder " + gTestFolder.string() + ": " + ec.message());
  f.dataPath = gTestFolder;
}

int Screen::Width() { return F().width; }
int Screen::Height() { return F().height; }
void Screen::SetResolution(int w, int h) {
  F().width = w;
  F().height = h;
}
ScreenOrientation Screen::Orientation() { return F().orientation; }
void Screen::SetOrientation(ScreenOrientation o) { F().orientation = o; }
int Screen::SleepTimeout() { return F().sleepTimeout; }
void Screen::SetSleepTimeout(int t) { F().sleepTimeout = t; }
float Screen::Dpi() { return F().dpi; }
void Screen::SetDpi(float d) { F().dpi = d; }
Rect ScreenSafeArea() {
  const Facts& f = F();
  // Follows the current resolution, so 1080 by 1920 gives {0, 0, 1080, 1920}. Once an area has
  // been set, a later SetResolution no longer changes the result; ResetForTests restores the link.
  if (!f.safeAreaPosed) return Rect{0, 0, static_cast<float>(f.width), static_cast<float>(f.height)};
  return f.safeArea;
}
void SetScreenSafeArea(const Rect& area) {
  Facts& f = F();
  f.safeAreaPosed = true;
  f.safeArea = area;
}

const std::string& SystemInfo::DeviceModel() { return F().model; }
void SystemInfo::SetDeviceModel(std::string m) { F().model = std::move(m); }
const std::string& SystemInfo::DeviceName() { return F().name; }
void SystemInfo::SetDeviceName(std::string n) { F().name = std::move(n); }
const std::string& SystemInfo::OperatingSystem() { return F().os; }
void SystemInfo::SetOperatingSystem(std::string os) { F().os = std::move(os); }
int SystemInfo::SystemMemorySize() { return F().memory; }
void SystemInfo::SetSystemMemorySize(int mb) { F().memory = mb; }
const std::string& SystemInfo::ProcessorType() { return F().processor; }
void SystemInfo::SetProcessorType(std::string t) { F().processor = std::move(t); }
int SystemInfo::ProcessorFrequency() { return F().frequency; }
void SystemInfo::SetProcessorFrequency(int mhz) { F().frequency = mhz; }
int SystemInfo::ProcessorCount() { return F().processors; }
void SystemInfo::SetProcessorCount(int n) { F().processors = n; }
const std::string& SystemInfo::DeviceUniqueIdentifier() {
  Facts& f = F();
  std::lock_guard lock(f.uniqueIdLock);
  // The id is worked out again when the data path has changed since the last call, so moving from
  // one folder to another gives the second folder's id. Otherwise the cached one is returned
  // without touching the disk.
  if (!f.uniqueIdPosed && (f.uniqueId.empty() || f.uniqueIdFolder != f.dataPath)) {
    // Without a data folder there is no place to keep an id, so it is built from the device name:
    // "linux-" plus "desk" gives "linux-desk".
    f.uniqueId = f.dataPath.empty() ? "linux-" + f.name : InstallationId(f.dataPath);
    f.uniqueIdFolder = f.dataPath;
  }
  return f.uniqueId;
}
void SystemInfo::SetDeviceUniqueIdentifier(std::string id) {
  Facts& f = F();
  std::lock_guard lock(f.uniqueIdLock);
  f.uniqueId = std::move(id);
  // From here on the given id holds, even an empty one and even after the data path changes, until
  // ResetForTests.
  f.uniqueIdPosed = true;
}
const std::string& SystemInfo::AdvertisingIdentifier() { return F().advertisingId; }
void SystemInfo::SetAdvertisingIdentifier(std::string id) { F().advertisingId = std::move(id); }

}  // namespace engine
