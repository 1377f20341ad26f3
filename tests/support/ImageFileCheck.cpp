// Checks a picture file written by a scripted run: it exists, decodes as PNG or JPEG, has the
// expected size and shows more than one colour (something was drawn on the background).
//
//   image_file_check FILE WIDTH HEIGHT
#include <cstdio>
#include <set>
#include <string>

#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: image_file_check FILE WIDTH HEIGHT\n");
    return 2;
  }
  const std::string file = argv[1];
  const int width = std::stoi(argv[2]), height = std::stoi(argv[3]);
  auto bytes = engine::ReadWholeFile(file);
  if (!bytes) {
    std::fprintf(stderr, "%s: cannot read\n", file.c_str());
    return 1;
  }
  engine::Texture2D picture;
  if (engine::ImageResult r = picture.LoadImage(*bytes); !r) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), r.error.c_str());
    return 1;
  }
  if (picture.width() != width || picture.height() != height) {
    std::fprintf(stderr, "%s: %d x %d, expected %d x %d\n", file.c_str(), picture.width(), picture.height(), width, height);
    return 1;
  }
  std::set<unsigned> colours;
  for (const engine::Color32& c : picture.pixels()) colours.insert((unsigned(c.r) << 16) | (unsigned(c.g) << 8) | c.b);
  if (colours.size() < 2) {
    std::fprintf(stderr, "%s: a single colour, nothing drawn on it\n", file.c_str());
    return 1;
  }
  std::printf("%s: %d x %d, %zu colours\n", file.c_str(), width, height, colours.size());
  return 0;
}
