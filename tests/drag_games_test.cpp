/*
 * Plays the levels in which pieces are dragged into slots and checks landing places, sounds, the
 * win and the way on. One parameterised test walks through a whole level, with tables and helpers
 * giving the expected points and sounds by kind of level and piece index; the single tests cover
 * timing, reach and stacking order. Letter and animal levels ignore touches until a delay is over,
 * so waits come first, and a look at the sounds empties the record.
 */
#include "tests/fixture.h"

namespace testing_support {
namespace {

const Events kAnimals{"chicken", "duck",     "cat",  "dog", "sheep",
                      "cow",     "elephant", "bear", "pig", "goat"};
const Events kNumbers{"satu", "dua",   "tiga",    "empat",    "lima",
                      "enam", "tujuh", "delapan", "sembilan", "sepuluh"};
// One row for each match level and one number, counted from 1, for each piece: the second piece of
// level 3 gives 4 and so the sound of "empat".
const std::vector<std::array<int, 3>> kMatched{{1, 2, 3}, {1, 2, 3}, {2, 4, 3}, {3, 4, 5},
                                               {1, 5, 2}, {6, 4, 5}, {5, 2, 7}, {2, 4, 6},
                                               {6, 4, 8}, {8, 9, 10}};

class DragLevel : public PlayingLevel {
 protected:
  // A match piece has no flight: it lies where it is placed.
  Point landingPoint(std::size_t k, Point placed) const {
    if (level.kind == Kind::Animal)
      return std::vector<Point>{{150, 350}, {150, 170}, {670, 350}, {620, 200}}[k];
    if (level.label == "p_abc3") return std::vector<Point>{{650, 170}, {150, 230}, {650, 350}}[k];
    if (level.kind == Kind::Letter)
      return std::vector<Point>{{150, 350}, {150, 170}, {650, 350}}[k];
    return level.kind == Kind::Numeral ? Point{150, 255} : placed;
  }

  Point returnPoint(std::size_t k, Point landing) const {
    // The first three pieces of an animal level return to another place than where they landed,
    // the fourth to the same one. Numerals land at height 255 but return to 350.
    if (level.kind == Kind::Animal)
      return std::vector<Point>{{100, 370}, {100, 200}, {600, 300}, {620, 200}}[k];
    return level.kind == Kind::Numeral ? Point{150, 350} : landing;
  }

  Events soundsOfHit(std::size_t k) const {
    const int n = level.number - 1;
    // Pieces are seated in index order, so the last index is the one that wins. In the second
    // letter level it brings the correct sound and then s_2b.
    const bool wins = k + 1 == level.pieces.size();
    switch (level.kind) {
      case Kind::Animal:
        return wins ? Events{sound("s_" + kAnimals[n]), kPop} : Events{kPop};
      case Kind::Letter:
        return wins ? Events{kCorrect, letterSound(static_cast<char>('a' + n))} : Events{kCorrect};
      case Kind::Match:
        return {sound("s_" + kNumbers[kMatched[n][k] - 1])};
      default:
        return {sound("s_" + kNumbers[n])};
    }
  }

  void expectWinToShow(bool won) {
    for (const std::string& name : {level.nextButton, level.caption, level.effect}) {
      // An empty name means there is nothing to look for, so it passes.
      EXPECT_TRUE(name.empty() || child.sees(name) == won) << name;
    }
    EXPECT_EQ(child.sees(level.backButton), !won || level.kind != Kind::Match);
  }
};

TEST_P(DragLevel, EachPieceIsTappedMissedAndSeatedAndNextLeadsOn) {
  // The fixture's enter would forget the sound made on arrival, so the test jumps there itself.
  child.jumpTo(level.label);
  EXPECT_EQ(heard(), Events{kScatter});
  // Outlasts both the burst and the delay, so the pieces lie where they land.
  child.wait(40);
  const bool missIsHeard = level.kind == Kind::Animal || level.kind == Kind::Match;
  const double reach = level.kind == Kind::Match ? 101 : 50;  // a card ends halfway to the next

  for (std::size_t k = 0; k < level.pieces.size(); ++k) {
    const auto& [piece, slot] = level.pieces[k];
    SCOPED_TRACE(piece);
    expectWinToShow(false);
    const Point landing = child.placeOf(piece);
    EXPECT_EQ(landing, landingPoint(k, landing));

    child.tap(piece);
    EXPECT_EQ(child.placeOf(piece), returnPoint(k, landing));
    child.drag(piece, child.placeOf(slot) + Point{reach + 1, 0});
    EXPECT_EQ(child.placeOf(piece), returnPoint(k, landing));
    // One wrong sound for the tap and one for the drop just beyond reach.
    EXPECT_EQ(heard(), missIsHeard ? Events(2, kWrong) : kNothing);

    // With a reach of 50 this is (49, -49), some 69 pixels away: the two axes are judged apart, so
    // a corner counts as well.
    child.drag(piece, child.placeOf(slot) + Point{reach - 1, -49});
    EXPECT_EQ(heard(), soundsOfHit(k));
    child.drag(piece, {10, 300});
    EXPECT_EQ(child.placeOf(piece), child.placeOf(slot)) << "a seated piece is locked";
    EXPECT_EQ(heard(), kNothing);
  }
  expectWinToShow(true);
  EXPECT_EQ(child[level.nextButton].scale, 0);

  child.tap(level.nextButton);
  EXPECT_EQ(child.label(), level.next);
  // A menu answers with a pop and a level with the scatter sound; after the three levels named
  // below a stop comes first.
  Events expected{level.next == level.menu ? kPop : kScatter};
  if (level.label == "ph10" || level.label == "p_abc26" || level.label == "angka10") {
    expected.insert(expected.begin(), "stop");
  }
  EXPECT_EQ(heard(), expected);
}

INSTANTIATE_TEST_SUITE_P(, DragLevel,
                         testing::ValuesIn(levelsOf({Kind::Animal, Kind::Letter, Kind::Match,
                                                     Kind::Numeral})));

using DragToSlot = Playing;

TEST_F(DragToSlot, PiecesBurstFromOnePointSlowlyAtFirst) {
  for (const auto& [label, piece, from, to] :
       std::vector<std::tuple<std::string, std::string, Point, Point>>{
           {"ph4", "hpuzzle4_4", {407.8, 176.9}, {620, 200}},
           {"p_abc1", "puzzle_a2", {407.8, 176.9}, {150, 170}},
           {"angka3", "p_satu_3", {546.6, 255}, {150, 255}},
           {"angka4", "p_satu_4", {546.6, 277.75}, {150, 255}}}) {
    enter(label);
    EXPECT_EQ(child.placeOf(piece), from);
    child.wait(3);
    // Halfway through its 6 ticks the piece has covered only 1/32 of the way, one half to the
    // fifth power: for ph4 that is 6.6 of 212.2 pixels across.
    EXPECT_LT(distance(child.placeOf(piece), from + (to - from) / 32), 1e-6) << label;
    child.wait(3);
    EXPECT_EQ(child.placeOf(piece), to);
  }
}

TEST_F(DragToSlot, LetterPiecesAndTheirBackButtonWakeOnTheFortiethTick) {
  enter("p_abc1", 39);
  child.drag("puzzle_a1", child.placeOf("tempat_a1"));
  child.tap("btn_backpabc");
  EXPECT_EQ(heard(), kNothing);
  child.wait(1);
  child.drag("puzzle_a1", child.placeOf("tempat_a1"));
  child.tap("btn_backpabc");
  EXPECT_EQ(heard(), (Events{kCorrect, "stop", kPop}));
}

TEST_F(DragToSlot, ALevelLeftDuringItsDelayWaitsAFullDelayNextTime) {
  enter("ph1", 30);
  child.tap("btn_kembalihewanpuzzle_1");
  child.tap("btn_puzzlehewan");
  // A count that ran on from the first visit would be over after 10 more ticks; 39 silent ones
  // show that it began again.
  child.wait(39);
  heard();
  child.tap("hpuzzle1_1");
  EXPECT_EQ(heard(), kNothing);
  child.wait(1);
  child.tap("hpuzzle1_1");
  EXPECT_EQ(heard(), Events{kWrong});
}

TEST_F(DragToSlot, APieceIsJudgedOnlyAgainstItsOwnSlotEvenIfTheFocusIsLost) {
  enter("mat_1");
  const Point start = child.placeOf("pm1_1");
  child.carry("pm1_1", child.placeOf("tm2_1"));
  EXPECT_TRUE(isAbove("pm1_1", "pm3_1"));
  // Losing the focus counts as a drop, here on the slot of another piece.
  child.loseFocus();
  EXPECT_EQ(heard(), Events{kWrong});
  EXPECT_EQ(child.placeOf("pm1_1"), start);
}

TEST_F(DragToSlot, ANumeralCountsAnywhereOnItsOwnCardAndNowhereElse) {
  enter("mat_1");
  const Point socket = child.placeOf("tm1_1");  // of the middle card
  const Point start = child.placeOf("pm1_1");
  for (const auto& [fromSocket, counts] : std::vector<std::pair<Point, bool>>{
           {{0, -147}, true},    // on the things
           {{-96, -242}, true},  // the card's corners
           {{96, 61}, true},
           {{-106, -147}, false},  // the near edges of the other cards
           {{106, -147}, false},
           {{0, -250}, false},   // above the card
           {{0, 81}, false}}) {  // the top of the row where the numerals wait
    SCOPED_TRACE(testing::PrintToString(fromSocket));
    // A fresh start for each case, since a hit locks the piece.
    enter("mat_1");
    child.drag("pm1_1", socket + fromSocket);
    EXPECT_EQ(heard(), Events{counts ? sound("s_satu") : kWrong});
    EXPECT_EQ(child.placeOf("pm1_1"), counts ? socket : start);
  }
}

TEST_F(DragToSlot, TheBurstLetsGoOfAPieceThatIsDraggedOrDropped) {
  // After one tick the burst still runs. The 10 ticks further down outlast it, so a burst that had
  // not let go would have pulled the piece to (150, 255).
  enter("angka1", 1);
  child.carry("p_satu_1", child.placeOf("t_satu_1"));
  child.wait(1);
  child.release();
  child.wait(10);
  EXPECT_EQ(child.placeOf("p_satu_1"), child.placeOf("t_satu_1"));

  enter("angka1", 1);
  child.tap("p_satu_1");
  child.wait(10);
  EXPECT_EQ(child.placeOf("p_satu_1"), (Point{150, 350}));
}

TEST_F(DragToSlot, TheMatchRaisesItsPaperOverThePiecesAndNextOverThat) {
  enter("mat_2");
  win(child, *findLevel("mat_2"));
  EXPECT_TRUE(isAbove("efek_menang_2", "pm3_2"));
  EXPECT_TRUE(isAbove("btn_matchnext_2", "efek_menang_2"));
}

}  // namespace
}  // namespace testing_support
