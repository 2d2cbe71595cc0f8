#pragma once

#include <vector>

#include "engine/bevel.h"
#include "engine/library.h"

namespace games {

struct JigsawGrid {
  int lebar_puzzle = 0;   // columns
  int tinggi_puzzle = 0;  // rows
};

struct JigsawPiece {
  engine::NodePtr holder;  // its origin is the middle of its cell
  engine::Point home;      // where the holder belongs in the container
};

struct Jigsaw {
  engine::NodePtr game;                // the container: guides, seated holders, loose holders
  engine::NodePtr seated;              // the layer for holders that have snapped home
  std::vector<JigsawPiece> puzzle_db;  // the pieces, row by row
};

// Builds the jigsaw of a picture, solved, with the middle of its top left cell at `origin`.
Jigsaw buat_puzzle(engine::Library& library, std::string_view picture, JigsawGrid grid,
                   engine::Point origin);

// Shows, on a piece-shape clip, the shape for that place in the grid.
void atur_keping(engine::Node& shape, int row, int column, JigsawGrid grid);

}  // namespace games
