#pragma once
// A feature header that includes only what is below it.
#include "frame/Upward.h"
