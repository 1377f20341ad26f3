// Writes the sticker games' design tables into the data folder's XML/ (the app's resource
// store), each atomically: a temporary file beside the target, flushed, renamed over it.
//
//   minigame_tables [DATA_DIR]            every table with its content
//   minigame_tables [DATA_DIR] --empty T  an empty table T (a realm-less start for authors)
//   minigame_tables [DATA_DIR] --dressing-up-from-pictures
//                                         the dressing-up sticker table from its picture folders
//   minigame_tables [DATA_DIR] --test-snap-points
//                                         a fitting-point table holding only "Temp" at (0, 0, 0)
//
// The app itself never writes there; it only reads these tables.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Application.h"
#include "engine/io/Resources.h"
#include "frame/save/SerializationResources.h"
#include "MinigameTableContent.h"

namespace {

using Writer = std::function<OmrikVault::SerializationStatus(bool empty)>;

// The returned writer calls content only when it runs with empty false, so filling the table map
// builds no table data, and an empty table is simply a default T. The lambda keeps path as a view,
// not a copy of its characters, so the text behind it has to outlive the writer. Callers spell out
// T because it cannot be deduced from a plain function passed where a std::function is expected.
template <class T>
Writer TableWriter(std::string_view path, std::function<T()> content) {
  return [path, content](bool empty) {
    return OmrikVault::SerializationResources::WriteFileToXML(empty ? T{} : content(), path, "minigame_tables");
  };
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the sticker games' design tables"};
  // This default stands when no folder is given on the command line; CLI11 overwrites it only if
  // the positional argument is present.
  std::string dataDir = ENGINE_SOURCE_DATA_DIR;
  std::string empty;
  app.add_option("data_dir", dataDir, "the data folder (default: the source tree's data/)");
  app.add_option("--empty", empty, "write this table empty (its path, such as XML/StickersGameStickerData.xml)");
  bool fromPictures = false, testSnapPoints = false;
  app.add_flag("--dressing-up-from-pictures", fromPictures,
               "write the dressing-up sticker table from the pictures under DressingUpGame/Stickers/");
  app.add_flag("--test-snap-points", testSnapPoints, "write a fitting-point table holding only Temp at (0, 0, 0)");
  // The macro returns from main itself on a bad option or on --help, so nothing below runs in
  // those cases and no table is touched.
  CLI11_PARSE(app, argc, argv);

  engine::Application::SetDevelopmentBuild(true);
  // The root has to be set before any table is built or written, because the table paths below are
  // relative to the data folder, such as XML/StickersGameStickerData.xml.
  engine::Resources::SetRoot(dataDir);
  using OmrikVault::DressingUpGameDataHandler;
  using OmrikVault::DressingUpSnapPointHandler;
  using OmrikVault::StickersGameDataHandler;
  using OmrikVault::StickersGameTable;
  // Each key is the table's save path, and it serves three ends: --empty is matched against it,
  // messages print it, and the sort order of the map is the order of writing. The key and the path
  // handed to TableWriter must therefore be the same constant in every entry, or the tool would
  // report one file and write another. A second entry with an equal key would be dropped silently.
  // A new table needs just one more entry here.
  const std::map<std::string, Writer, std::less<>> tables{
      {std::string(StickersGameDataHandler::BackgroundSavePath),
       TableWriter<StickersGameTable>(StickersGameDataHandler::BackgroundSavePath, minigame_tables::StickerBackgrounds)},
      {std::string(StickersGameDataHandler::StickerSavePath),
       TableWriter<StickersGameTable>(StickersGameDataHandler::StickerSavePath, minigame_tables::Stickers)},
      {std::string(DressingUpGameDataHandler::BackgroundSavePath),
       TableWriter<OmrikVault::DressingUpBackgroundTable>(DressingUpGameDataHandler::BackgroundSavePath,
                                                          minigame_tables::DressingUpBackgrounds)},
      {std::string(DressingUpGameDataHandler::StickerSavePath),
       TableWriter<OmrikVault::DressingUpStickerTable>(DressingUpGameDataHandler::StickerSavePath,
                                                       minigame_tables::DressingUpStickers)},
      {std::string(DressingUpSnapPointHandler::SavePath),
       TableWriter<OmrikVault::DressingUpSnapPointTable>(DressingUpSnapPointHandler::SavePath,
                                                         minigame_tables::DressingUpSnapPoints)},
      {std::string(OmrikVault::PaintingGameDataHandler::SavePath),
       TableWriter<OmrikVault::PaintingGameDataTable>(OmrikVault::PaintingGameDataHandler::SavePath,
                                                      minigame_tables::PaintingPictures)},
      {std::string(OmrikVault::PaintingGameRealmColorHandler::SavePath),
       TableWriter<OmrikVault::PaintingGameRealmColorTable>(OmrikVault::PaintingGameRealmColorHandler::SavePath,
                                                            minigame_tables::PaintingRealmColors)},
      {std::string(OmrikVault::JigsawGameDataHandler::SavePath),
       TableWriter<OmrikVault::JigsawGameTable>(OmrikVault::JigsawGameDataHandler::SavePath,
                                                minigame_tables::JigsawPictures)},
      {std::string(OmrikVault::MatchingPairsDataHandler::SavePath),
       TableWriter<OmrikVault::MatchingPairsTable>(OmrikVault::MatchingPairsDataHandler::SavePath,
                                                   minigame_tables::MatchingPairsPictures)},
      {std::string(OmrikVault::WordSearchDataHandler::BackgroundSavePath),
       TableWriter<OmrikVault::WordSearchTable>(OmrikVault::WordSearchDataHandler::BackgroundSavePath,
                                                minigame_tables::WordSearchGrids)},
      {std::string(OmrikVault::DotToDotGameDataHandler::SavePath),
       TableWriter<OmrikVault::DotToDotTable>(OmrikVault::DotToDotGameDataHandler::SavePath,
                                              minigame_tables::DotToDotPictures)},
  };
  // These two modes write one table and return, so the map and --empty play no part in them. If
  // both flags are given, the picture mode is chosen, here and again in the message below.
  if (fromPictures || testSnapPoints) {
    OmrikVault::SerializationStatus written =
        fromPictures ? OmrikVault::SerializationResources::WriteFileToXML(minigame_tables::DressingUpStickersFromPictures(),
                                                                          DressingUpGameDataHandler::StickerSavePath,
                                                                          "minigame_tables")
                     : OmrikVault::SerializationResources::WriteFileToXML(minigame_tables::DressingUpTestSnapPoints(),
                                                                          DressingUpSnapPointHandler::SavePath,
                                                                          "minigame_tables");
    // A status converts to true on success; Error() is read only on the failure path.
    if (!written) {
      std::fprintf(stderr, "minigame_tables: %s\n", written.Error().c_str());
      return 1;
    }
    std::printf("wrote %s/%s\n", dataDir.c_str(),
                std::string(fromPictures ? DressingUpGameDataHandler::StickerSavePath : DressingUpSnapPointHandler::SavePath).c_str());
    return 0;
  }
  // The name is checked before the loop, so a mistyped path writes nothing and ends with status 2,
  // apart from the 1 used for failed writes. The match is exact: the XML/ folder and the extension
  // belong to the name.
  if (!empty.empty() && !tables.count(empty)) {
    std::fprintf(stderr, "minigame_tables: no table %s; the tables are:\n", empty.c_str());
    for (const auto& [path, writer] : tables) std::fprintf(stderr, "  %s\n", path.c_str());
    return 2;
  }
  // A failed table is counted and the loop goes on, so one run reports every table that cannot be
  // written and still writes the others.
  int failures = 0;
  for (const auto& [path, writer] : tables) {
    // With --empty XML/StickersGameStickerData.xml every other path is skipped here, and the one
    // left gets writer(true). Without the option nothing is skipped and each writer gets false,
    // which means full content.
    if (!empty.empty() && path != empty) continue;
    OmrikVault::SerializationStatus written = writer(!empty.empty());
    if (!written) {
      std::fprintf(stderr, "minigame_tables: cannot write %s: %s\n", path.c_str(), written.Error().c_str());
      ++failures;
    } else {
      std::printf("wrote %s/%s\n", dataDir.c_str(), path.c_str());
    }
  }
  // The count is reduced to 0 or 1 so that it cannot collide with the 2 for an unknown table.
  return failures ? 1 : 0;
}
