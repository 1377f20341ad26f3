#pragma once
// When this process began (its exec), on the steady clock: so that a start-up time measured in the
// app includes what happens before main (the dynamic loader mapping and relocating the shared
// libraries). Read once from the kernel's record of the start (in clock ticks, so to within a tick,
// 10 ms at most); the moment of the first call when that record cannot be read.
#include <chrono>

namespace engine {

std::chrono::steady_clock::time_point ProcessStartTime();

}  // namespace engine
