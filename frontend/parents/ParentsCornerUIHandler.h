#pragma once
// The parents' corner screen: collects its sections when it wakes and activates them whenever it
// is switched on.
#include <vector>

#include "base/OmrikSingleton.h"
#include "frontend/parents/ParentsCornerSectionBase.h"

namespace OmrikVault {

class ParentsCornerUIHandler : public OmrikSingleton<ParentsCornerUIHandler> {
 public:
  void Awake() override;
  void OnEnable() override { Active(); }

  void InitializeParentCornerSections();
  void Active();
  // Always to the main menu.
  void OnClickBack();

  const std::vector<ParentsCornerSectionBase*>& Sections() const { return mParentsCornerSections; }

 private:
  std::vector<ParentsCornerSectionBase*> mParentsCornerSections;
};

}  // namespace OmrikVault
