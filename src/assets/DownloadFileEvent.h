#pragma once
// SDK event raised by the download manager: a file finished downloading
// (stage "finish") or writing it failed ("DiskFullException", "IOException").
#include <cstdint>
#include <string>

#include "sdk/Subject.h"

namespace CorvaneKit {

class DownloadFileEvent : public Subject<DownloadFileEvent> {
 public:
  std::string name;   // the file's path relative to the download folder
  std::string stage;
  std::string data;
  std::int64_t bytesDownloaded = 0;

  DownloadFileEvent& Data(std::string fileName, std::string stageText, std::int64_t bytes, std::string dataText) {
    name = std::move(fileName);
    stage = std::move(stageText);
    bytesDownloaded = bytes;
    data = std::move(dataText);
    return *this;
  }
};

}  // namespace CorvaneKit
