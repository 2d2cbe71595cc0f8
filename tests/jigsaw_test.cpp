/*
 * Plays the fruit jigsaw levels with a simulated finger, then checks the artwork of the pieces
 * pixel by pixel. The parameterised test takes a level from its scatter to the next button, while
 * the Jigsaw fixture opens pb_1 and tries awkward presses, drops and throws. Several tests turn on
 * whether a tick passes between press, move and release, so their wait calls are part of what they
 * check. The bitmap tests share pixelAt, which lines a piece up with the whole picture.
 */
#include "games/fruit/jigsaw_builder.h"
#include "tests/fixture.h"

namespace testing_support {
namespace {

using engine::Bitmap;
using engine::Pixel;

// Indexed by the level number minus one: level 1 ends with the sound s_apple, level 14 with
// s_papaya.
const Events kFruits{"apple",      "orange", "lemon",      "cherry",  "avocado",
                     "grape",      "banana", "pineapple",  "coconut", "melon",
                     "watermelon", "kiwi",   "strawberry", "papaya"};

using JigsawLevel = PlayingLevel;

TEST_P(JigsawLevel, ScattersOntoTheStageAndIsWonPieceByPiece) {
  // The listed levels share one scatter layout and the rest use another. The two differ in where
  // piece1 and piece2 land; piece0 and piece3 land on the same spots in both.
  const bool layoutA = std::ranges::count(std::array{1, 3, 9, 11, 13}, level.number) != 0;
  const std::vector<Point> scattered{{700, 400},
                                     layoutA ? Point{670, 300} : Point{170, 400},
                                     layoutA ? Point{150, 400} : Point{650, 300},
                                     {120, 300}};
  enter(level.label);
  // The level opens with the pieces in their homes, and the scatter carries them out over the next
  // seven ticks.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(child.placeOf(level.pieces[i].name), kJigsawHomes[i]);
  child.wait(4);
  EXPECT_EQ(child.placeOf("piece0").y, 400) << "the first piece drops before it slides";
  child.wait(3);
  EXPECT_EQ(heard(), Events{kScatter});

  for (int i = 0; i < 4; ++i) {
    const std::string& piece = level.pieces[i].name;
    // Checked before each piece is placed, so the signs of winning must stay hidden until the
    // fourth one snaps.
    EXPECT_FALSE(child.sees(level.nextButton) || child.sees(level.caption) ||
                 child.sees(level.effect));
    EXPECT_EQ(child.placeOf(piece), scattered[i]);
    EXPECT_EQ(child[piece].box().intersection(kStage), child[piece].box());

    // An offset of (6, 8) is exactly 10 from home and must not snap, while (7, 7) is about 9.9
    // away and must. Together they pin the snapping distance from both sides.
    placeJigsawPiece(child, piece, kJigsawHomes[i] + Point{6, 8});
    EXPECT_EQ(child.placeOf(piece), (kJigsawHomes[i] + Point{6, 8}));
    EXPECT_EQ(heard(), kNothing);
    placeJigsawPiece(child, piece, kJigsawHomes[i] + Point{7, 7});
    EXPECT_EQ(child.placeOf(piece), kJigsawHomes[i]);
    EXPECT_EQ(heard(), (i < 3 ? Events{kCorrect}
                              : Events{kCorrect, sound("s_" + kFruits[level.number - 1])}));
  }
  EXPECT_TRUE(child.sees(level.caption) && child.sees(level.effect) &&
              !child.sees(level.backButton));
  EXPECT_TRUE(isAbove(level.nextButton, level.effect));

  child.tap(level.nextButton);
  // Level 14 leads back to level 1, and this is the one step that is expected to emit a stop.
  EXPECT_EQ(heard(), level.number == 14 ? Events{"stop"} : kNothing);
  EXPECT_EQ(child.label(), level.next);
}

INSTANTIATE_TEST_SUITE_P(, JigsawLevel, testing::ValuesIn(levelsOf({Kind::Fruit})));

class Jigsaw : public Playing {
 protected:
  // The level test finds the pieces scattered after seven ticks, so after ten they lie loose and
  // at rest.
  Jigsaw() { enter("pb_1", 10); }
};

TEST_F(Jigsaw, APieceIsPickedOnATickByItsShapeAndJumpsUnderTheFinger) {
  child.tap("piece3");
  child.wait(1);
  // Piece3 lies at (120, 300) here, so the finger is 60 to the left of its origin. The press alone
  // must not shift it; the move then puts the origin right at the finger instead of keeping the
  // gap of 60.
  child.press({60, 300});  // in the blank of its left edge
  child.wait(1);
  EXPECT_EQ(child.placeOf("piece3"), (Point{120, 300}));
  child.move({150, 260});
  child.wait(1);
  EXPECT_EQ(child.placeOf("piece3"), (Point{150, 260}));
}

TEST_F(Jigsaw, APieceSnapsOnlyAtItsReleaseAndOnlyOnce) {
  child.press("piece0");
  child.wait(1);
  child.move(kJigsawHomes[0]);
  child.wait(10);
  EXPECT_EQ(heard(), kNothing);
  child.release();
  child.wait(10);
  // Drags the seated piece away again. A single kCorrect since the last check, and the unchanged
  // place, show that it was neither moved nor judged twice.
  child.press(kJigsawHomes[0]);
  child.wait(1);
  child.move({100, 100});
  child.release();
  child.wait(1);
  EXPECT_EQ(heard(), Events{kCorrect});
  EXPECT_EQ(child.placeOf("piece0"), kJigsawHomes[0]);
}

TEST_F(Jigsaw, AReleaseAndANewPressBetweenTwoTicksJudgeOnePieceAndPickTheOther) {
  child.press("piece0");
  child.wait(1);
  child.move(kJigsawHomes[0] + Point{3, 3});
  // No tick passes between this release and the next press, so the following tick has to deal with
  // both. Piece0 was let go about 4.2 from home and must still snap, although the finger has gone
  // on to piece3.
  child.release();
  child.press("piece3");
  child.wait(1);
  child.move({200, 150});
  child.wait(1);
  EXPECT_EQ(heard(), Events{kCorrect});
  EXPECT_EQ(child.placeOf("piece0"), kJigsawHomes[0]);
  EXPECT_EQ(child.placeOf("piece3"), (Point{200, 150}));
}

TEST_F(Jigsaw, APieceSnappedDuringTheScatterStaysHome) {
  // After one tick the scatter is still running. The ten ticks below give its remaining motion
  // time to carry the snapped piece off, which must not happen.
  enter("pb_1", 1);
  placeJigsawPiece(child, "piece3", kJigsawHomes[3]);
  child.wait(10);
  EXPECT_EQ(child.placeOf("piece3"), kJigsawHomes[3]);
}

TEST_F(Jigsaw, APieceThrownOffTheStageOrLeftInAnothersPlaceCanStillBeFetched) {
  placeJigsawPiece(child, "piece1", {5000, -5000});
  // The throw is clamped to the stage, so the origin ends in the top right corner, from where
  // win() has to fetch the piece at the end.
  EXPECT_EQ(child.placeOf("piece1"), (Point{840, 0}));
  // This home belongs to piece0, so piece3 stays loose on it. Once piece0 is seated in the same
  // place, a press there has to find piece3 and not the seated piece.
  placeJigsawPiece(child, "piece3", kJigsawHomes[0]);
  placeJigsawPiece(child, "piece0", kJigsawHomes[0]);
  child.press(kJigsawHomes[0]);
  child.wait(1);
  child.move({100, 200});
  child.release();
  EXPECT_EQ(child.placeOf("piece3"), (Point{100, 200}));
  win(child, *findLevel("pb_1"));
}

TEST_F(Jigsaw, ALoosePieceIsDrawnAboveEverySeatedOne) {
  const auto pieceOf = [](int index) { return "piece" + std::to_string(index); };
  for (int loose = 0; loose < 4; ++loose) {
    for (int cell = 0; cell < 4; ++cell) {
      if (cell == loose) continue;
      enter("pb_1", 10);
      // (5, 5) is about 7.1 off the cell, near enough to snap if the cell were the piece's own.
      // The three kCorrect below confirm that just the other pieces were seated.
      placeJigsawPiece(child, pieceOf(loose), kJigsawHomes[cell] + Point{5, 5});
      for (int other = 0; other < 4; ++other) {
        if (other != loose) placeJigsawPiece(child, pieceOf(other), kJigsawHomes[other]);
      }
      EXPECT_EQ(heard(), Events(3, kCorrect));
      EXPECT_TRUE(display.frame().back().picture == child[pieceOf(loose)].picture())
          << pieceOf(loose) << " on cell " << cell;
    }
  }
}

// The pixel that lies on a picture's (x, y) when the piece is home.
Pixel pixelAt(const Bitmap& piece, Point home, int x, int y) {
  // The origin of a piece is the centre of its cell, 70 in from each side of a 140 cell. At 280
  // pixels to a cell, a home of (0, 0) puts the origin on pixel (140, 140). The bitmap's left and
  // top are then its own offset from that origin.
  const Point origin = (home + Point{70, 70}) * engine::kPictureScale;
  return piece.at(x - static_cast<int>(origin.x) - piece.left,
                  y - static_cast<int>(origin.y) - piece.top);
}

int brightness(Pixel pixel) { return pixel.red + pixel.green + pixel.blue; }

// Which edges of the piece lie within the bevel's reach of a pixel.
struct Edges {
  // Samples the eight neighbours at a reach of 7 pixels. The top right and bottom left diagonals
  // count towards any alone, since the light favours neither of them.
  Edges(const Bitmap& piece, Point home, int x, int y) {
    const auto isOutside = [&](int dx, int dy) {
      return pixelAt(piece, home, x + dx, y + dy).alpha <= 250;
    };
    upLeft = isOutside(-7, -7) || isOutside(-7, 0) || isOutside(0, -7);
    downRight = isOutside(7, 7) || isOutside(7, 0) || isOutside(0, 7);
    any = upLeft || downRight || isOutside(7, -7) || isOutside(-7, 7);
  }
  bool upLeft, downRight, any;
};

void expectBevelledCopy(const Bitmap& picture, const Bitmap& piece, Point home) {
  int lit = 0;
  int shaded = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Pixel pixel = pixelAt(piece, home, x, y);
      // Soft pixels on the rim are blended with the background, so their colour cannot be compared
      // with the picture.
      if (pixel.alpha <= 250) continue;
      const int change = brightness(pixel) - brightness(picture.at(x, y));
      const Edges edges(piece, home, x, y);
      // Away from the edges the three channels together may differ by 12 at most. A failed
      // assertion leaves this function only, so the caller still goes on to the next piece.
      ASSERT_TRUE(edges.any || std::abs(change) <= 12) << x << ", " << y;
      // A pixel near both kinds of edge, as in a narrow tab, is left out because light and shade
      // may cancel there.
      if (edges.upLeft != edges.downRight) (edges.upLeft ? lit : shaded) += change;
    }
  }
  EXPECT_GT(lit, 10'000);
  EXPECT_LT(shaded, -10'000);
}

TEST_F(Jigsaw, PiecesAtHomeAreThePictureButForABevelLitFromTheTopLeft) {
  const Bitmap picture = display.library.make("gambar_mc_2")->picture()->bitmap();
  const games::Jigsaw jigsaw = games::buat_puzzle(display.library, "gambar_mc_2", {2, 2}, {});
  for (const games::JigsawPiece& piece : jigsaw.puzzle_db) {
    expectBevelledCopy(picture, piece.holder->picture()->bitmap(), piece.home);
  }
}

TEST_F(Jigsaw, TheNineShapesInterlockForAnyGrid) {
  const games::JigsawGrid grid{4, 4};
  std::vector<std::pair<Bitmap, Point>> shapes;
  const engine::NodePtr shape = display.library.make("keping_mc2");
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // The same node is reshaped for each cell, so its bitmap has to be stored before the next
      // turn of the loop.
      games::atur_keping(*shape, row, column, grid);
      shapes.emplace_back(shape->picture()->bitmap(), Point{140.0 * column, 140.0 * row});
    }
  }
  for (int y = 12; y < 4 * 280 - 12; ++y) {
    for (int x = 12; x < 4 * 280 - 12; ++x) {
      // Alphas are summed over all sixteen shapes: a gap gives about 0, an overlap up to 510, and
      // a clean seam about 255 even where two soft edges share a pixel. The outermost 12 pixels
      // are skipped.
      int cover = 0;
      for (const auto& [bitmap, home] : shapes) cover += pixelAt(bitmap, home, x, y).alpha;
      ASSERT_NEAR(cover, 255, 8) << x << ", " << y;
    }
  }
  games::atur_keping(*shape, 0, 0, {1, 1});
  EXPECT_EQ(shape->frame(), 9);
}

}  // namespace
}  // namespace testing_support
