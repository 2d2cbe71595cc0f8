/*
 * Lets pieces be dragged to their slots, for puzzles that supply the names, points and callbacks.
 * Pieces are placed first, perhaps with a burst, and take the finger only once the start delay has
 * run out. From then on a move starts the drag and a release either seats the piece or sends it
 * back. Hits are judged by two helper objects for each piece, not by the piece and slot
 * themselves.
 */
#include "games/drag/drag_to_slot.h"

namespace games {
namespace {

using namespace std::chrono_literals;
using engine::Point;
using engine::Property;

// A tween drives one property, so a move takes two; equal times and easing keep the path straight.
void burst(engine::Schedule& schedule, const engine::NodePtr& piece, Point from, Point to) {
  schedule.start(piece, {Property::X, from.x, to.x, 200ms, engine::quinticIn});
  schedule.start(piece, {Property::Y, from.y, to.y, 200ms, engine::quinticIn});
}

}  // namespace

DragToSlot::DragToSlot(shell::Stage& stage, const std::vector<Piece>& pieces, Options options)
    : stage_(stage), options_(std::move(options)), twaktu_(options_.startDelay) {
  for (const Piece& piece : pieces) add(piece);
  stage_.play(shell::suarapecahan);
  if (twaktu_ > 0) {
    stage_.screen()->on.tick = [this] { waktumulai(); };
  } else {
    makeLive();
  }
}

void DragToSlot::add(const Piece& piece) {
  // Counted before the new entry is added, so the first piece gets bxa1 and txa1.
  const std::string number = std::to_string(parts_.size() + 1);
  const engine::NodePtr node = stage_.object(piece.name);
  // Must be read before the burst, which sets the piece to the burst point at once.
  const Point landing = piece.landing.value_or(node->position);
  const Parts& parts = parts_.emplace_back(
      Parts{node, stage_.object(piece.slot), stage_.object("bxa" + number),
            stage_.object("txa" + number), piece.returnPoint.value_or(landing)});
  if (options_.burstPoint) burst(stage_.display().schedule, node, *options_.burstPoint, landing);
  parts.bxa->position = node->position;
  parts.txa->position = parts.slot->position;
}

void DragToSlot::waktumulai() {
  // Counts ticks: a delay of 3 goes live on the third. The handler then removes itself, so this
  // happens once.
  if (--twaktu_ > 0) return;
  stage_.screen()->on.tick = nullptr;
  makeLive();
}

void DragToSlot::makeLive() {
  if (options_.onLive) options_.onLive();
  for (int index = 0; index < std::ssize(parts_); ++index) {
    parts_[index].piece->on.move = [this, index] { kepindah(index); };
    parts_[index].piece->on.release = [this, index] { kena(index); };
  }
}

// The finger outranks the burst, which would otherwise carry a held or seated piece away.
void DragToSlot::kepindah(int index) {
  const Parts& parts = parts_[index];
  stage_.display().schedule.endTweens(parts.piece);
  parts.piece->bringToFront();
  // The pointer has already moved a dragged piece when its move event arrives, so the helper keeps
  // up with it for the test at the release.
  parts.bxa->position = parts.piece->position;
  stage_.display().pointer.startDrag(parts.piece);
}

void DragToSlot::kena(int index) {
  const Parts& parts = parts_[index];
  stage_.display().schedule.endTweens(parts.piece);
  if (parts.bxa->overlaps(*parts.txa)) {
    parts.piece->position = parts.slot->position;
    // Cleared before the callback, so a seated piece can be neither lifted nor counted again. A
    // missed piece keeps its handlers for another try.
    parts.piece->on = {};
    options_.onHit(index);
  } else {
    parts.piece->position = parts.returnPoint;
    if (options_.missSound) stage_.play(*options_.missSound);
  }
}

}  // namespace games
