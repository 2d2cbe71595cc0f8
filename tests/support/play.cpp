/*
 * Plays the game as a finger would, by taps, drags and waits on a Child, and throws a
 * runtime_error when a label or a win is not what it should be. playEverything walks the menus and
 * hands each game to playGame, which goes through the levels of one kind in order and leaves the
 * winning to win. That in turn offers the level's pieces to placePiece, round after round, until
 * the next button shows. Each step starts from the screen the one before has left, so the order of
 * the taps is the route through the menus.
 */
#include "tests/support/play.h"

namespace testing_support {
namespace {

void expectAt(const Child& child, const std::string& label) {
  if (child.label() != label) throw std::runtime_error("At " + child.label() + ", not " + label);
}

// A piece that cannot be reached just now is left for the next round.
void placePiece(Child& child, const Level& level, std::size_t index) {
  const auto& [name, slot] = level.pieces[index];
  if (!child.gripOf(name)) return;
  // A jigsaw piece goes to the home with its own index, so level.pieces and kJigsawHomes must keep
  // the same order. Other pieces go to their slot, and one that already lies there is not picked
  // up again.
  if (level.kind == Kind::Fruit) {
    placeJigsawPiece(child, name, kJigsawHomes[index]);
  } else if (child.placeOf(name) != child.placeOf(slot)) {
    child.drag(name, child.placeOf(slot));
  }
}

void playGame(Child& child, std::string_view button, Kind kind) {
  child.tap(button);
  const std::vector<Level> levels = levelsOf({kind});
  for (const Level& level : levels) {
    expectAt(child, level.label);
    win(child, level);
    child.wait(30);
    child.tap(level.nextButton);
    closeAdverts(child);
  }
  // For letters the last next button must itself lead to the menu, or the check below throws. The
  // other kinds leave by the first level's back button.
  if (kind != Kind::Letter) {
    child.wait(10);
    child.tap(levels.front().backButton);
    closeAdverts(child);
  }
  expectAt(child, levels.front().menu);
}

void rideTrain(Child& child) {
  child.tap("btn_abctrain");
  child.wait(60);
  for (const auto& [position, letters] : kTrainStops) {
    child.wait(82);
    for (const char letter : letters) child.tap(carOf(letter));
  }
  child.wait(120);
  expectAt(child, "ker_abc");
  child.tap("btn_menukereta");
}

}  // namespace

void placeJigsawPiece(Child& child, std::string_view name, engine::Point to) {
  child.press(name);
  child.wait(1);
  child.move(to);
  child.release();
  child.wait(1);
}

void win(Child& child, const Level& level) {
  // The button is looked for before each round, so a level already won costs no waiting. After ten
  // rounds without it the level counts as stuck.
  for (int round = 0; round < 10 && !child.sees(level.nextButton); ++round) {
    child.wait(40);
    for (std::size_t i = 0; i < level.pieces.size(); ++i) placePiece(child, level, i);
  }
  if (!child.sees(level.nextButton)) throw std::runtime_error(level.label + " cannot be won");
}

void closeAdverts(Child& child) {
  while (child.sees("advert_close")) child.tap("advert_close");
}

void playEverything(Child& child) {
  child.wait(80);
  child.tap("btn_mulai");

  child.tap("btn_123");
  playGame(child, "btn_match123", Kind::Match);
  playGame(child, "btn_puzzle123", Kind::Numeral);
  child.tap("btn_kembalimenu123");

  child.tap("btn_warna");
  child.tap("btn_namawarna");
  for (const std::string& button : kColourButtons) child.tap(button);
  child.tap("btn_menunamawarna");
  playGame(child, "btn_mainwarna", Kind::Fish);
  child.tap("btn_kembalimenuwarna");

  child.tap("btn_buah");
  playGame(child, "btn_jigsawbuah", Kind::Fruit);
  child.tap("btn_kembalimenubuah");

  child.tap("btn_hewan");
  playGame(child, "btn_puzzlehewan", Kind::Animal);
  child.tap("btn_kembalimenuhewan");

  // The train needs the most memory. It comes last so that the first play-through's peak, which
  // the benchmark compares with the third's, includes all that is paid for only once.
  child.tap("btn_abc");
  playGame(child, "btn_abcpuzzle", Kind::Letter);
  rideTrain(child);
  child.tap("btn_kembalimenuabc");

  child.tap("btn_kembalidepan");
  child.tap("btn_keluar1");
}

}  // namespace testing_support
