/*
 * Builds the tests' own table of levels from one row of name patterns per family. levelOf applies
 * the exceptions to a row, fills in the numbers and works out which level follows; allLevels does
 * so once and keeps the result, from which levelsOf copies and into which findLevel points. The
 * screen list and the fish helpers serve tests that need more than the winning pieces.
 */
#include "tests/support/levels.h"

namespace testing_support {
namespace {

using std::to_string;

// A name with the level's number in place of N, the piece's in place of K, and the level's letter
// in place of L.
std::string named(const std::string& pattern, int level, int piece = 0) {
  // For level 5 and piece 2, "puzzleaK_N" becomes "puzzlea2_5". The capitals N, K and L are
  // replaced wherever they occur, so a pattern cannot hold them as plain letters. An empty pattern
  // stays empty.
  std::string name;
  for (const char c : pattern) {
    if (c == 'N' || c == 'K') {
      name += to_string(c == 'N' ? level : piece);
    } else {
      name += c == 'L' ? static_cast<char>('a' + level - 1) : c;
    }
  }
  return name;
}

// One row of the table: how many levels and pieces a family has, and the patterns that named()
// fills in.
struct Family {
  Kind kind;
  int levels;
  int pieces;
  std::string label, menu, back, next, piece, slot, caption, effect;
};

// clang-format off
const std::vector<Family> kFamilies{
    {Kind::Animal,  10, 4, "phN",         "m_hewan", "btn_kembalihewanpuzzle_N", "btn_nextplayphewan_N",     "hpuzzleK_N", "thpuzzleK_N",        "phtulisan_N", ""},
    {Kind::Letter,  26, 3, "p_abcN",      "b_abc",   "btn_backpabc_N",           "btn_nextplay_N",           "puzzleaK_N", "tempataK_N",         "",            "efek_menang"},
    {Kind::Match,   10, 3, "mat_N",       "m_angka", "btn_menumatchangka_N",     "btn_matchnext_N",          "pmK_N",      "tmK_N",              "",            "efek_menang_N"},
    {Kind::Numeral, 10, 1, "angkaN",      "m_angka", "btn_kembaliangka_N",       "btn_nextplayangka_N",      "p_satu_N",   "t_satu_N",           "",            ""},
    {Kind::Fish,    6,  3, "main_warnaN", "m_warna", "btn_backmainwarna_N",      "btn_nextplaywarna_N",      "ikanK_N",    "tempatikanbenar1_N", "paw3_N",      "efek_menangwarna_N"},
    {Kind::Fruit,   14, 4, "pb_N",        "m_buah",  "btn_kembalijigsawbuah_N",  "btn_nextplayjigsawbuah_N", "",           "",                   "tulisan_N",   "efekmenangpbuah_N"},
};
// clang-format on

Family withExceptions(Family family, int n) {
  // Works on a copy, so the table keeps the general patterns. The conditions see the level number,
  // hence this has to run again for the following level when its label is needed.
  if (family.kind == Kind::Animal && n <= 3) family.pieces = 3;
  if (family.kind == Kind::Match && n == 1) family.effect = "efek_menang";
  if (family.kind == Kind::Fish && n == 1) {
    family.label = "main_warna";
    family.caption = "paw3";
  }
  if (family.kind == Kind::Letter && n <= 3) {
    // With L in the pattern, piece 1 of level 2 is "puzzle_b1". Level 1 also lacks the suffix on
    // its two buttons.
    family.piece = "puzzle_LK";
    family.slot = "tempat_LK";
    family.back = n == 1 ? "btn_backpabc" : "btn_backpabc_L";
    family.next = n == 1 ? "btn_nextplay" : "btn_nextplay_L";
  }
  return family;
}

Level levelOf(const Family& general, int n) {
  const Family family = withExceptions(general, n);
  // The last level wraps round to the first: with 14 levels, 13 gives 14 and 14 gives 1.
  const int after = n % family.levels + 1;
  // The letters do not wrap: after level 26 the next button leads to the menu.
  const bool endsInMenu = family.kind == Kind::Letter && after == 1;
  Level level{.kind = family.kind,
              .number = n,
              .label = named(family.label, n),
              .next = endsInMenu ? family.menu : named(withExceptions(general, after).label, after),
              .menu = family.menu,
              .backButton = named(family.back, n),
              .nextButton = named(family.next, n),
              .caption = named(family.caption, n),
              .effect = named(family.effect, n)};
  for (int k = 1; k <= family.pieces; ++k) {
    level.pieces.push_back(
        {family.kind == Kind::Fruit ? "piece" + to_string(k - 1) : named(family.piece, n, k),
         named(family.slot, n, k)});
  }
  return level;
}

}  // namespace

const std::vector<Level>& allLevels() {
  // Built on the first call and kept until the program ends, so references and pointers into it
  // stay valid.
  static const std::vector<Level> kLevels = [] {
    std::vector<Level> levels;
    for (const Family& family : kFamilies) {
      for (int n = 1; n <= family.levels; ++n) levels.push_back(levelOf(family, n));
    }
    return levels;
  }();
  return kLevels;
}

std::vector<Level> levelsOf(std::initializer_list<Kind> kinds) {
  std::vector<Level> levels = allLevels();
  std::erase_if(levels,
                [&](const Level& level) { return std::ranges::count(kinds, level.kind) == 0; });
  return levels;
}

// Gives null for a label that belongs to no level, such as that of a menu.
const Level* findLevel(std::string_view label) {
  const auto found = std::ranges::find(allLevels(), label, &Level::label);
  return found == allLevels().end() ? nullptr : &*found;
}

std::vector<int> allScreens() {
  std::vector<int> positions;
  // 61 positions from 80 to 140, then the 7 train stops, then 27 from 832 to 858, which makes 95.
  for (int position = 80; position <= kRideStart; ++position) positions.push_back(position);
  for (const auto& [position, letters] : kTrainStops) positions.push_back(position);
  for (int position = kRideStart + 692; position <= 858; ++position) positions.push_back(position);
  return positions;
}

std::string fishOf(const Level& level, int fish) { return named("ikanK_N", level.number, fish); }
// Counts all the fish in the level, which is more than the three in pieces that win it.
int fishCount(const Level& level) { return level.number <= 2 ? 6 : 9; }

}  // namespace testing_support
