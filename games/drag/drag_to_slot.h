#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/stage.h"

namespace games {

// Pieces that the child drags onto their slots: the mechanic of the animal, letter and number
// games. Making one starts the level's play. A drop is judged by two hit markers, one that follows
// the piece and one on its slot; a hit seats and locks the piece, a miss sends it back.
class DragToSlot {
 public:
  struct Piece {
    std::string name;
    std::string slot;
    std::optional<engine::Point> landing{};      // where the burst ends; else where it is placed
    std::optional<engine::Point> returnPoint{};  // where a miss puts it; else its landing point
  };

  struct Options {
    std::optional<engine::Point> burstPoint{};  // none: the pieces stay where they are placed
    int startDelay = 0;                         // ticks until the pieces take the finger
    std::optional<shell::Cue> missSound{};
    std::function<void()> onLive{};
    std::function<void(int piece)> onHit{};  // counted from 0
  };

  DragToSlot(shell::Stage& stage, const std::vector<Piece>& pieces, Options options);
  DragToSlot(const DragToSlot&) = delete;
  DragToSlot& operator=(const DragToSlot&) = delete;
  ~DragToSlot() = default;

 private:
  struct Parts {
    engine::NodePtr piece;
    engine::NodePtr slot;
    engine::NodePtr bxa;  // the follow marker: where the piece was at its last move
    engine::NodePtr txa;  // the target marker, on the slot
    engine::Point returnPoint;
  };

  void add(const Piece& piece);
  void waktumulai();  // one tick of the start delay
  void makeLive();
  void kepindah(int index);  // drag
  void kena(int index);      // drop

  shell::Stage& stage_;
  Options options_;
  std::vector<Parts> parts_;
  int twaktu_;  // ticks left of the start delay
};

// The start that the animal puzzle and the letter puzzle share.
inline constexpr engine::Point kPuzzleBurstPoint{407.8, 176.9};
inline constexpr int kPuzzleStartDelay = 40;

}  // namespace games
