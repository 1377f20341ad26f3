// A frame file that reaches up into a feature folder: the include check must refuse it.
#include "frame/Upward.h"
#include "realms/Feature.h"
