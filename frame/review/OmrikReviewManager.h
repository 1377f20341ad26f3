#pragma once
// Asks the app store for its in-app review prompt at most once per installation. The store's
// review flow is prepared as soon as the manager wakes; the main menu asks for the prompt
// (ShowInAppReview), and once a launch of the flow has ended without error the small file
// "UserSaveData/ReviewManagerData.xml" of the versioned save folder says so for good.
//
// The file is read and written through the file layer (atomic writes, the save's encoding). A
// file that is there but damaged is set aside and a fresh record written; one that cannot be
// read just now (no key, an input error) is left as it is and not overwritten in this run.
#include <optional>
#include <string_view>

#include "base/OmrikSingleton.h"
#include "engine/core/Routine.h"
#include "engine/platform/ReviewFlow.h"
#include "engine/xml/DateTime.h"

namespace OmrikVault {

struct ReviewManagerSaveData {
  static constexpr std::string_view kXmlTypeName = "ReviewManagerSaveData";
  bool ReviewShown = false;
  engine::DateTime LastShownDate;

  template <class V>
  void Visit(V& v) {
    v("ReviewShown", ReviewShown);
    v("LastShownDate", LastShownDate);
  }
};

class OmrikReviewManager : public OmrikSingleton<OmrikReviewManager> {
 public:
  static constexpr std::string_view mFilePath = "UserSaveData/ReviewManagerData.xml";

  void Awake() override;

  void Initialize();
  void LoadSaveData();
  void CreateSaveData();
  void SaveData();
  void ShowInAppReview();

  const ReviewManagerSaveData& SaveDataRecord() const { return mSaveData; }
  bool HasReviewInfo() const { return mPlayReviewInfo.has_value(); }

 private:
  engine::Routine RequestReviewInfo();
  engine::Routine LaunchInAppReview();

  ReviewManagerSaveData mSaveData;
  std::optional<engine::ReviewFlowTicket> mPlayReviewInfo;
  bool mSavesRefused = false;
};

}  // namespace OmrikVault
