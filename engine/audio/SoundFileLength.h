#pragma once
// The length a sound file states for itself, independent of how far its decoder gets. For Ogg the
// decoder's length comes from walking the pages, and a damaged page ends the walk early: the file
// would then read as a short, whole sound (and a loop of it would turn at the damage). The last
// page of an Ogg stream records how many frames the whole stream holds; when it says more than
// the decoder found, the file is damaged.
#include <cstdint>
#include <string>

namespace engine {

// The frames the file states it holds: for Ogg, the last page's granule position when that page
// is whole; otherwise (WAV, no readable last page) `decoderFrames`, and never less than it.
std::int64_t StatedSoundFrames(const std::string& file, std::int64_t decoderFrames);

}  // namespace engine
