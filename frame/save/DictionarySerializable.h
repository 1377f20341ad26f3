#pragma once
// The serialisable map lives in base, so that every library can read the text tables.
#include "base/DictionarySerializable.h"
