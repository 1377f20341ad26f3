// Packs every file of a folder into a bundle with a generated manifest. The same folder always
// gives the same bytes, so packed bundles can be rebuilt and compared.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "engine/io/BundlePacker.h"

int main(int argc, char** argv) {
  CLI::App app{"Packs a folder into an asset bundle"};
  std::string source;
  std::string out;
  std::string name;
  app.add_option("SRC_DIR", source, "folder whose files become the bundle's assets")->required();
  app.add_option("OUT_FILE", out, "bundle file to write (replaced when it exists)")->required();
  app.add_option("--name", name, "bundle name (default: the folder's name)");
  CLI11_PARSE(app, argc, argv);

  auto packed = engine::PackBundle(source, out, name);
  if (!packed) {
    std::cerr << "bundle_pack: " << packed.Message() << "\n";
    return 1;
  }
  std::cout << "packed " << packed.value.assets.size() << " assets into " << out << " as bundle \""
            << packed.value.name << "\"\n";
  return 0;
}
