#include "minigames/action/shared/GenericGameDataLoader.h"
