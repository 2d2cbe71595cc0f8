#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace testing_support {

enum class Kind { Animal, Letter, Match, Numeral, Fish, Fruit };

// What the tests expect of a level, written apart from the games' own tables.
struct Level {
  struct Piece {
    std::string name;
    std::string slot;  // for a fish, the drop zone; none for a jigsaw piece
  };

  Kind kind = Kind::Animal;
  int number = 0;
  std::string label{};
  std::string next{};  // the label that the next button leads to
  std::string menu{};  // and the back button
  std::string backButton{};
  std::string nextButton{};
  std::vector<Piece> pieces{};  // those that win it
  std::string caption{};
  std::string effect{};

  bool dragsToSlots() const { return kind != Kind::Fish && kind != Kind::Fruit; }
  friend std::ostream& operator<<(std::ostream& out, const Level& level) {
    return out << level.label;
  }
};

// All 76.
const std::vector<Level>& allLevels();
std::vector<Level> levelsOf(std::initializer_list<Kind> kinds);
const Level* findLevel(std::string_view label);

// Where a jigsaw's pieces belong on the stage.
inline const std::vector<engine::Point> kJigsawHomes{
    {350, 200}, {490, 200}, {350, 340}, {490, 340}};

// The train's stops: the position, and the letters of the cars there.
inline constexpr int kRideStart = 140;
inline const std::vector<std::pair<int, std::string>> kTrainStops{
    {kRideStart + 136, "abcd"}, {kRideStart + 206, "efgh"}, {kRideStart + 275, "ijkl"},
    {kRideStart + 346, "mnop"}, {kRideStart + 421, "qrst"}, {kRideStart + 489, "uvw"},
    {kRideStart + 571, "xyz"}};

inline const std::vector<std::string> kColourButtons{"btn_merah", "btn_biru",   "btn_hijau",
                                                     "btn_ungu",  "btn_kuning", "btn_pink",
                                                     "btn_hitam", "btn_putih"};

// The positions of the 95 screens.
std::vector<int> allScreens();

inline std::string carOf(char letter) { return letter + std::string("_ker"); }
std::string fishOf(const Level& level, int fish);
int fishCount(const Level& level);

}  // namespace testing_support
