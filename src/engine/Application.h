#pragma once
// Facts about the application, the screen and the device. Each is read from
// the machine where it can be, and every one is settable so tests can pose as
// any device. Requests to open a web address or to quit are recorded, never
// carried out behind the game's back.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class GameObject;
struct PixelImage;

enum class RuntimePlatform { LinuxPlayer = 13, Android = 11, IPhonePlayer = 8, WindowsPlayer = 2, OSXPlayer = 1 };
// 0: no network, 1: carrier data network, 2: local area network.
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

class Application {
 public:
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);
  static const std::string& Version();
  static void SetVersion(std::string version);
  static const std::string& Identifier();
  static void SetIdentifier(std::string identifier);
  static const std::filesystem::path& PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
  static bool IsDevelopmentBuild();
  static void SetDevelopmentBuild(bool development);
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
  static const std::string& SystemLanguage();
  static void SetSystemLanguage(std::string language);

  static void OpenURL(std::string url);
  static const std::vector<std::string>& OpenedUrls();
  static void Quit();
  static bool QuitRequested();
  // A SIGTERM or SIGINT (the system closing the game, Ctrl-C) asks the frame
  // loop to quit, so the game ends as on a closed window: saved and synced.
  static void QuitOnTerminationSignals();

  // Test defaults: a fresh temporary data folder, reachable network, nothing recorded.
  static void ResetForTests();
};

class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  static int Width();
  static int Height();
  static void SetResolution(int width, int height);
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static int SleepTimeout();
  static void SetSleepTimeout(int timeout);
  static float Dpi();
  static void SetDpi(float dpi);

  // Draws the current frame off-screen now (sprite renderers and the UI; with
  // `only`, just that object's subtree) at the screen's size.
  static bool CaptureFrame(PixelImage& out, const GameObject* only = nullptr);
  // The same, written as PNG, or JPEG when the path ends in ".jpg" or ".jpeg".
  static bool CaptureToFile(const std::filesystem::path& path, const GameObject* only = nullptr);
};

class SystemInfo {
 public:
  static const std::string& DeviceModel();
  static void SetDeviceModel(std::string model);
  static const std::string& DeviceName();
  static void SetDeviceName(std::string name);
  static const std::string& OperatingSystem();
  static void SetOperatingSystem(std::string os);
  static int SystemMemorySize();  // megabytes
  static void SetSystemMemorySize(int megabytes);
  static const std::string& ProcessorType();
  static void SetProcessorType(std::string type);
  static int ProcessorFrequency();  // MHz
  static void SetProcessorFrequency(int mhz);
  static int ProcessorCount();
  static void SetProcessorCount(int count);
  // The installation's id: kept in the data folder's file "device_id", made
  // there (random) on first use, so two data folders are two devices. A set
  // id (a test posing as a device) wins until the next reset.
  static const std::string& DeviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string id);
  // The advertising identifier; empty when the platform has none (a desktop has none).
  static const std::string& AdvertisingIdentifier();
  static void SetAdvertisingIdentifier(std::string id);
};

}  // namespace engine
