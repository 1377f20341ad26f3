/*
 * Reads the curves from XML and filters them before handing them out, so each loaded curve has at
 * least one point.
 */
#include "minigames/action/brevik/BrevikGameCurveData.h"

#include "base/DebugUtils.h"
#include "frame/save/SerializationResources.h"

namespace OmrikVault {

std::optional<BrevikGameCurveData> BrevikGameCurveData::Load(std::string_view path) {
  std::optional<BrevikGameCurveData> data = SerializationResources::ReadFileFromXML<BrevikGameCurveData>(path);
  if (data) data->DropEmptyCurves();
  return data;
}

// The logged index counts positions before removal; later curves move down, so pattern numbers
// refer to the filtered list.
void BrevikGameCurveData::DropEmptyCurves() {
  int index = 0;
  std::erase_if(Curves, [&index](const BrevikGameCurve& c) {
    const bool empty = c.PointPositions.empty();
    if (empty) DebugUtils::LogError("Surfing curve {0} has no points and is left out", index);
    ++index;
    return empty;
  });
}

}  // namespace OmrikVault
