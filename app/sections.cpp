/*
 * Builds the stage's list of sections, pairing each section's name with its scenes. The scenes
 * come from the game and shell modules, and some sections string several sources together. The
 * order of the entries fixes positions on the stage, so moving one shifts those after it.
 */
#include "app/sections.h"

#include "games/animals/animal_puzzle.h"
#include "games/colours/colour_board.h"
#include "games/colours/fish_sorting.h"
#include "games/fruit/fruit_jigsaw.h"
#include "games/letters/abc_train.h"
#include "games/letters/letter_puzzle.h"
#include "games/numbers/number_match.h"
#include "games/numbers/number_puzzle.h"
#include "shell/intro.h"
#include "shell/menus.h"
#include "shell/store_screens.h"

namespace app {
namespace {

// Takes the first list by value, so that it can grow here without changing the caller's copy.
shell::Scenes joined(shell::Scenes first, const shell::Scenes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

std::vector<shell::Section> sections() {
  return {
      {"intro", {shell::intro()}},
      {shell::kHomeSection, joined(shell::menus(), {shell::exitScreen()})},
      {"game_hewan", joined(games::animalPuzzle(), {shell::promoScreen()})},
      {"game_buah", games::fruitJigsaw()},
      {"nama_warna", joined({games::colourBoard()}, games::fishSorting())},
      {"match_angka", games::numberMatch()},
      {"angka", games::numberPuzzle()},
      {"kereta_abc", {games::abcTrain()}},
      {"puzzle_huruf", games::letterPuzzle()},
  };
}

}  // namespace app
