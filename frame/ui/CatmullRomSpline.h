#pragma once
// A marker component that scenes carry; it has no behaviour.
#include "engine/core/Component.h"

namespace OmrikVault {

class CatmullRomSpline : public engine::Component {};

}  // namespace OmrikVault
