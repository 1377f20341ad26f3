#pragma once
// The settable wall clock of scripted runs: the date and time the app reads (Clock::Current),
// standing still until set or moved, in the machine's time zone. Setting it installs a clock
// that reads the set instant; Reset gives the machine's clock back. Simulated game time (Time)
// is never touched.
#include <chrono>
#include <optional>
#include <string_view>

#include "engine/core/Clock.h"

namespace engine::WallClock {

// "YYYY-MM-DD" (midnight) or "YYYY-MM-DDTHH:MM:SS", local time; nothing for any other form or a
// date that is not on the calendar (2026-02-30, 25:00:00).
std::optional<SystemTime> ParseLocal(std::string_view text);

// Stops the clock at that instant.
void Set(SystemTime utc);
// Moves the stopped clock on (stopping it at the machine's present first, when it runs).
void Advance(std::chrono::system_clock::duration by);
// Whether the clock was set (and not reset since).
bool IsSet();
void Reset();

}  // namespace engine::WallClock
