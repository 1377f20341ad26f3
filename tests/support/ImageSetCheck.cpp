// Checks the pictures of a scripted run as a set: each decodes, is not blank (a good share of
// its pixels differ from its most common colour, and it has many colours), and no two are the
// same picture (they differ in a good share of their pixels).
//
//   image_set_check FILE...
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: image_set_check FILE FILE...\n");
    return 2;
  }
  std::vector<std::vector<engine::Color32>> pictures;
  int failures = 0;
  for (int i = 1; i < argc; ++i) {
    auto bytes = engine::ReadWholeFile(argv[i]);
    engine::Texture2D picture;
    if (!bytes || !picture.LoadImage(*bytes)) {
      std::fprintf(stderr, "%s: cannot read or decode\n", argv[i]);
      return 1;
    }
    std::map<unsigned, std::size_t> counts;
    for (const engine::Color32& c : picture.pixels()) ++counts[(unsigned(c.r) << 16) | (unsigned(c.g) << 8) | c.b];
    std::size_t most = 0;
    for (auto& [colour, n] : counts) most = std::max(most, n);
    const std::size_t total = picture.pixels().size();
    if (counts.size() < 16 || most > total * 9 / 10) {
      std::fprintf(stderr, "%s: blank (%zu colours, the commonest covers %zu of %zu pixels)\n", argv[i], counts.size(), most, total);
      ++failures;
    }
    pictures.push_back(picture.pixels());
  }
  for (std::size_t a = 0; a < pictures.size(); ++a)
    for (std::size_t b = a + 1; b < pictures.size(); ++b) {
      std::size_t differ = 0;
      const std::size_t n = std::min(pictures[a].size(), pictures[b].size());
      for (std::size_t i = 0; i < n; ++i) {
        const engine::Color32 &p = pictures[a][i], &q = pictures[b][i];
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++differ;
      }
      if (differ < n / 20) {
        std::fprintf(stderr, "%s and %s: the same picture (%zu of %zu pixels differ)\n", argv[a + 1], argv[b + 1], differ, n);
        ++failures;
      }
    }
  if (failures) return 1;
  std::printf("%zu pictures, none blank, all different\n", pictures.size());
  return 0;
}
