// The tracing game's patterns: the pattern file read through the record serialiser (unusable
// patterns left out), lookups by name and index, and the pieces the generator lays along the
// Catmull-Rom spline of each pattern.
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/Resources.h"
#include "engine/xml/XmlSerializer.h"
#include "minigames/action/gesture/GestureGamePatternData.h"
#include "minigames/action/gesture/GestureGamePatternDataHandler.h"
#include "minigames/action/gesture/GestureGamePatternGenerator.h"

using namespace engine;
using namespace OmrikVault;
using Generator = GestureGamePatternGenerator;

namespace {

// Compares each coordinate with a tolerance, since spline positions are sums of float products and
// seldom exact.
void ExpectNear(Vector3 got, Vector3 want, const char* what = "") {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

// Each segment gives ten pieces. An open line has three segments fewer than points, so 4 points
// give 10 pieces and 3 give none. A loop has one segment for each point, so 5 points give 50, but
// a loop of a single point gives none.
TEST(GestureGamePatternGeneratorTest, PieceCountsFollowTheSegmentRule) {
  const struct {
    int points;
    bool looping;
    int pieces;
  } cases[] = {{4, false, 10}, {5, false, 20}, {3, false, 0}, {2, true, 20}, {5, true, 50}, {1, true, 0}};
  for (const auto& c : cases) {
    std::vector<Vector3> pts;
    // The points zigzag between heights 0 and 10, so no two of them coincide.
    for (int i = 0; i < c.points; ++i) pts.emplace_back(static_cast<float>(i * 10), static_cast<float>(i % 2 * 10), 0);
    const Generator::PatternLine line = Generator::GenerateCurvedLine(pts, 5, c.looping);
    EXPECT_EQ(static_cast<int>(line.PatternPieces.size()), c.pieces) << c.points << (c.looping ? " looping" : " open");
    EXPECT_EQ(line.IsLooping, c.looping);
  }
}

// A Catmull-Rom segment needs a neighbour on each side. The first and last points of an open line
// serve only as these neighbours and get no pieces of their own.
TEST(GestureGamePatternGeneratorTest, AnOpenLineRunsFromPointOneToTheLastButOne) {
  const std::vector<Vector3> pts{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
  const Generator::PatternLine line = Generator::GenerateCurvedLine(pts, 7, false);
  ASSERT_EQ(line.PatternPieces.size(), 10u);
  // The steps run from 0.1 to 1.0. On evenly spaced points in a row the spline is linear, so the
  // first piece is at 10 + 0.1 * 10 = 11.
  ExpectNear(line.PatternPieces.front().Position, Vector3(11, 0, 0), "one tenth into the segment, not on point 1");
  ExpectNear(line.PatternPieces.back().Position, Vector3(20, 0, 0), "the last piece on point 2");
  for (const auto& piece : line.PatternPieces) {
    EXPECT_EQ(piece.Radius, 7);
    // The generator fills in position and radius only; direction and distance along the line keep
    // their zero defaults.
    EXPECT_EQ(piece.Direction, Vector3::zero);
    EXPECT_EQ(piece.RelativeDistanceAlongLine, 0);
  }
}

TEST(GestureGamePatternGeneratorTest, ALoopOfTwoGoesThereAndBackEndingOnPointZero) {
  const std::vector<Vector3> pts{{0, 0, 0}, {10, 0, 0}};
  const Generator::PatternLine line = Generator::GenerateCurvedLine(pts, 5, true);
  ASSERT_EQ(line.PatternPieces.size(), 20u);
  // Pieces 0 to 9 go from point 0 to point 1, and 10 to 19 return. The closing segment is what a
  // loop has over an open line.
  ExpectNear(line.PatternPieces[9].Position, Vector3(10, 0, 0));
  ExpectNear(line.PatternPieces[19].Position, Vector3(0, 0, 0));
}

TEST(GestureGamePatternGeneratorTest, NeighbourIndicesWrapAsTheLoopNeeds) {
  const std::vector<Vector3> five(5);
  const struct {
    int pos, want;
  } cases[] = {{-1, 4}, {0, 0}, {4, 4}, {5, 0}, {6, 1}, {7, 1}};
  // A segment that starts at pos reads from pos - 1 to pos + 2, so five points need indices from
  // -1 to 6. Index 7 lies outside that range and gives 1, not the 2 of a plain modulo.
  for (const auto& c : cases) EXPECT_EQ(Generator::ClampListPos(c.pos, five), c.want) << c.pos;
}

TEST(GestureGamePatternGeneratorTest, ThePieceRadiusIncludesItsCircle) {
  Generator::PatternPiece piece;
  piece.Radius = 5;
  piece.Position = Vector3(10, 10, 2);
  // Offsets of 3 and 4 make a distance of exactly 5, so this point lies on the edge, and the edge
  // counts as inside.
  EXPECT_TRUE(piece.IsWithinRadius(Vector3(13, 14, 2))) << "exactly 5 away";
  EXPECT_FALSE(piece.IsWithinRadius(Vector3(13, 14.01f, 2)));
  // Only z differs, by 6, so a check in x and y alone would wrongly accept this point.
  EXPECT_FALSE(piece.IsWithinRadius(Vector3(10, 10, 8))) << "all three coordinates count";
}

TEST(GestureGamePatternContainerTest, LookupsByNameAndIndex) {
  GestureGamePatternContainer c;
  c.Patterns = {{"Star", true, {}}, {"Heart", true, {}}, {"Star", false, {}}};
  ASSERT_NE(c.GetPattern("Star"), nullptr);
  EXPECT_TRUE(c.GetPattern("Star")->IsLooping) << "the first of two with one name";
  EXPECT_EQ(c.GetPattern("star"), nullptr) << "names match exactly";
  EXPECT_EQ(c.GetPattern("Moon"), nullptr);
  EXPECT_EQ(c.GetPattern(1)->Name, "Heart");
  // An index outside the list gives null on both sides, so callers can test the result instead of
  // checking the range first.
  EXPECT_EQ(c.GetPattern(-1), nullptr);
  EXPECT_EQ(c.GetPattern(3), nullptr);
}

TEST(GestureGamePatternContainerTest, TheFileFormReadsAndUnusablePatternsAreLeftOut) {
  const char* xml = R"(<?xml version="1.0" encoding="utf-8"?>
<GestureGamePatternContainer>
  <Patterns>
    <GestureGamePattern><Name>Line</Name><IsLooping>false</IsLooping>
      <PatternPoints>
        <Vector3><x>0</x><y>0</y><z>0</z></Vector3><Vector3><x>10.5</x><y>0</y><z>3</z></Vector3>
        <Vector3><x>20</x><y>0</y><z>0</z></Vector3><Vector3><x>30</x><y>0</y><z>0</z></Vector3>
      </PatternPoints></GestureGamePattern>
    <GestureGamePattern><Name>Short</Name><IsLooping>false</IsLooping>
      <PatternPoints><Vector3><x>0</x><y>0</y><z>0</z></Vector3></PatternPoints></GestureGamePattern>
    <GestureGamePattern><Name>Dot</Name><IsLooping>true</IsLooping>
      <PatternPoints><Vector3><x>0</x><y>0</y><z>0</z></Vector3></PatternPoints></GestureGamePattern>
    <GestureGamePattern><Name>Pair</Name><IsLooping>true</IsLooping>
      <PatternPoints><Vector3><x>0</x><y>0</y><z>0</z></Vector3><Vector3><x>1</x><y>1</y><z>0</z></Vector3></PatternPoints></GestureGamePattern>
  </Patterns>
</GestureGamePatternContainer>)";
  XmlResult<GestureGamePatternContainer> read = XmlDeserialize<GestureGamePatternContainer>(xml);
  ASSERT_TRUE(read) << read.Error();
  GestureGamePatternContainer c = read.Value();
  // Reading keeps all four patterns. Leaving out the unusable ones is a separate step, which must
  // run before the patterns are used.
  ASSERT_EQ(c.Patterns.size(), 4u);
  EXPECT_FLOAT_EQ(c.Patterns[0].PatternPoints[1].x, 10.5f);
  GestureGamePatternDataHandler::DropUnusablePatterns(c);
  // Short is open with one point and Dot is a loop of one, so neither would yield any pieces. Pair
  // stays because two points are enough for a loop.
  ASSERT_EQ(c.Patterns.size(), 2u);
  EXPECT_EQ(c.Patterns[0].Name, "Line");
  EXPECT_EQ(c.Patterns[1].Name, "Pair");
}

TEST(GestureGamePatternContainerTest, TheShippedPatternsAreADozenUsableShapes) {
  GestureGamePatternDataHandler handler;
  handler.Load();
  ASSERT_TRUE(handler.GestureGamePatterns.has_value());
  const auto& patterns = handler.GestureGamePatterns->Patterns;
  EXPECT_GE(patterns.size(), 12u);
  for (const GestureGamePattern& p : patterns) {
    EXPECT_TRUE(p.IsUsable()) << p.Name;
    // Shipped points must lie in a square from 0 to 100 in x and y; z is left unchecked.
    for (const auto& point : p.PatternPoints) {
      EXPECT_GE(point.x, 0) << p.Name;
      EXPECT_LE(point.x, 100) << p.Name;
      EXPECT_GE(point.y, 0) << p.Name;
      EXPECT_LE(point.y, 100) << p.Name;
    }
  }
}

}  // namespace
