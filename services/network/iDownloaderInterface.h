#pragma once

namespace OmrikVault {

// The one operation a download schedule asks of its owner.
class iDownloaderInterface {
 public:
  virtual ~iDownloaderInterface() = default;
  virtual void AttemptDownload() = 0;
};

}  // namespace OmrikVault
