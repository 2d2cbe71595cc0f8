#include "games/fruit/jigsaw_builder.h"

namespace games {
namespace {

using engine::Node;
using engine::NodePtr;
using engine::Point;

constexpr double kCell = 140;
constexpr std::string_view kShapes = "keping_mc2";

// The bevel of every piece.
constexpr engine::Bevel efek_bevel{
    .distance = 0.5, .blur = 6, .highlight = {255, 255, 255, 255}, .shadow = {0, 0, 0, 255}};

// 0 for the first of several, 1 for one in between, 2 for the last or only one.
int placeAmong(int index, int count) {
  if (index == count - 1) return 2;
  return index == 0 ? 0 : 1;
}

// The piece's picture is made here, once, so that drawing it costs no more than any other.
engine::PicturePtr cut(const engine::Bitmap& picture, const Node& shape, Point home) {
  const Point offset = Point{-kCell / 2, -kCell / 2} - home;
  engine::Bitmap piece = engine::masked(picture, offset, shape.picture()->bitmap());
  engine::applyBevel(piece, efek_bevel);
  return std::make_shared<engine::Picture>(std::move(piece));
}

}  // namespace

Jigsaw buat_puzzle(engine::Library& library, std::string_view picture, JigsawGrid grid,
                   Point origin) {
  const engine::Bitmap whole = library.make(picture)->picture()->bitmap();
  Jigsaw jigsaw{std::make_shared<Node>(), std::make_shared<Node>(), {}};
  jigsaw.game->position = origin;
  const NodePtr guides = jigsaw.game->add(std::make_shared<Node>());
  jigsaw.game->add(jigsaw.seated);

  for (int row = 0; row < grid.tinggi_puzzle; ++row) {
    for (int column = 0; column < grid.lebar_puzzle; ++column) {
      const Point home{column * kCell, row * kCell};
      const NodePtr shape = guides->add(library.make(library.timeline(kShapes)));
      shape->position = home;
      atur_keping(*shape, row, column, grid);

      const std::string name = "piece" + std::to_string(jigsaw.puzzle_db.size());
      const NodePtr holder = jigsaw.game->add(std::make_shared<Node>(name));
      holder->position = home;
      holder->pictures = {cut(whole, *shape, home)};
      jigsaw.puzzle_db.push_back({holder, home});
    }
  }
  return jigsaw;
}

// The nine frames are the pieces of a 3 x 3 jigsaw, row by row.
void atur_keping(Node& shape, int row, int column, JigsawGrid grid) {
  shape.showFrame(1 + 3 * placeAmong(row, grid.tinggi_puzzle) +
                  placeAmong(column, grid.lebar_puzzle));
}

}  // namespace games
