// The rules that keep every screen playable by a small hand. They guard the files in assets/.

#include "tests/fixture.h"

namespace testing_support {
namespace {

// Left, top, right and bottom in stage units, so the strip covers x from 260 to 580 in the top 50.
constexpr Rect kBannerStrip{260, 0, 580, 50};
constexpr double kWristLine = 475;
// The scale at the peak of the bounce with which buttons grow in, as the menu tests measure it on
// tick 12.
constexpr double kOvershoot = 1.37;

bool isOnStage(const Rect& box) { return box.intersection(kStage) == box; }
// Each axis is judged by itself and 50 still counts: an offset of (50, 50) is within a drop, (51,
// 0) is not.
bool withinADrop(Point a, Point b) {
  return std::abs(a.x - b.x) <= 50 && std::abs(a.y - b.y) <= 50;
}

// The box around what a finger can touch, which leaves out the shadow.
Rect touchableBox(const engine::Node& node) {
  const Rect box = node.picture()->box();
  Rect solid;
  for (int y = static_cast<int>(box.top); y < box.bottom; ++y) {
    for (int x = static_cast<int>(box.left); x < box.right; ++x) {
      // Tests the centre of each unit square and then adds the whole square, so the result is
      // exact to one unit of the picture. The conversion to the stage has to wait until the box is
      // complete.
      if (node.picture()->covers({x + 0.5, y + 0.5}))
        solid = solid.united({1.0 * x, 1.0 * y, x + 1.0, y + 1.0});
    }
  }
  return node.toStage()(solid);
}

// Flood fill that joins pixels across their sides only, so two that touch at a corner count as two
// shapes. The bitmap is taken by value because the fill erases what it has visited.
int countShapes(engine::Bitmap bitmap) {
  int shapes = 0;
  for (int start = 0; start < std::ssize(bitmap.pixels); ++start) {
    if (bitmap.pixels[start].alpha < 128) continue;
    ++shapes;
    for (std::vector<std::pair<int, int>> open{{start % bitmap.width, start / bitmap.width}};
         !open.empty();) {
      const auto [x, y] = open.back();
      open.pop_back();
      // Neighbours are pushed without a check of the bounds, so at() must yield a transparent
      // pixel outside the bitmap. This test also drops pixels that were pushed twice, as the first
      // visit cleared them.
      if (bitmap.at(x, y).alpha < 128) continue;
      bitmap.pixels[y * bitmap.width + x].alpha = 0;
      open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
  }
  return shapes;
}

using Layout = Playing;

TEST_F(Layout, ButtonsAreLargeAndKeepTheirPlaces) {
  for (const int position : allScreens()) {
    // Ninety ticks let the buttons finish growing before they are measured. Train screens are
    // measured at once, at the very position that was entered.
    enter(position, stage.sequence().at(position).section == "kereta_abc" ? 0 : 90);
    for (const engine::NodePtr& node : stage.screen()->children()) {
      const std::string& name = node->name;
      if (!name.starts_with("btn_") && name != "promosi2") continue;
      SCOPED_TRACE(name);
      const Rect box = touchableBox(*node);
      EXPECT_GE(std::min(box.width(), box.height()), 76);
      EXPECT_TRUE(isOnStage(box) && box.bottom <= kWristLine && !box.overlaps(kBannerStrip));
      // The [^m] leaves out btn_kembalimain, which stands elsewhere. Names such as
      // btn_kembalimenuabc still match through "menu".
      if (testing::Value(name, testing::ContainsRegex("back|menu|kembali[^m]"))) {
        EXPECT_EQ(node->position, (Point{52, 50}));
      } else if (testing::Value(name, testing::ContainsRegex("keluar|exit"))) {
        EXPECT_EQ(node->position, (Point{788, 50}));
      }
    }
  }
}

TEST_F(Layout, AtEachStopTheCarsAreLargeWhollyInViewAndAtRest) {
  for (const auto& [position, letters] : kTrainStops) {
    enter(position);
    for (const char letter : letters) {
      const Rect box = child[carOf(letter)].box();
      EXPECT_TRUE(isOnStage(box) && box.width() >= 110 && child.gripOf(carOf(letter))) << letter;
    }
    const Point atRest = child.placeOf("kereta_abc");
    // One position before and after the stop the train must be less than 1 unit away. For the
    // first stop, 276, that means 275 and 277.
    for (const int neighbour : {position - 1, position + 1}) {
      enter(neighbour);
      EXPECT_LT(distance(child.placeOf("kereta_abc"), atRest), 1) << "it eases in and out";
    }
  }
}

class LevelLayout : public PlayingLevel {
 protected:
  // Checks the pieces where they lie now.
  void checkLoosePieces() {
    for (const auto& piece : level.pieces) {
      SCOPED_TRACE(piece.name);
      const Rect box = child[piece.name].box();
      EXPECT_TRUE(isOnStage(box) && !box.overlaps(kBannerStrip));
      EXPECT_TRUE(takesAFingertip(piece.name));
      // A loose piece must lie clear of all slots, or letting go of it after a mere tap could
      // place it.
      checkNoSlotNear(child.placeOf(piece.name));
    }
    EXPECT_TRUE(takesAFingertip(level.backButton));
  }

  // A slot passed as except is skipped, so that a slot can be checked against the others without
  // meeting itself.
  void checkNoSlotNear(Point point, const std::string& except = "") {
    for (const auto& piece : level.pieces) {
      EXPECT_TRUE(piece.slot == except || !withinADrop(child.placeOf(piece.slot), point))
          << piece.slot;
    }
  }

  // Whether a square of 22 pixels around its grip belongs to it.
  bool takesAFingertip(const std::string& name) {
    // Without a grip the square is put off the stage, where the object cannot be found, so the
    // answer is false rather than an exception.
    const Point grip = child.gripOf(name).value_or(Point{-100, -100});
    return std::ranges::all_of(
        std::vector<Point>{{-11, -11}, {11, -11}, {-11, 11}, {11, 11}}, [&](Point corner) {
          return display.layers.root().objectAt(grip + corner) == &child[name];
        });
  }

  void checkPiecesAndSlots() {
    for (const auto& [piece, slot] : level.pieces) {
      // Has to run before the wait below, while the pieces are still gathered where the level
      // starts them.
      checkNoSlotNear(child.placeOf(piece));  // the burst point, for now
      checkNoSlotNear(child.placeOf(slot), slot);
      EXPECT_EQ(countShapes(child[piece].picture()->bitmap()), 1) << piece;
    }
    EXPECT_EQ(child["bxa1"].box(), Rect::around(child.placeOf("bxa1"), {50, 50}));
    child.wait(40);
    checkLoosePieces();
    for (const auto& piece : level.pieces) {
      // A tap may move a piece or change the stacking, so the full check is repeated after each
      // one.
      child.tap(piece.name);
      checkLoosePieces();
    }
  }
};

TEST_P(LevelLayout, NoTapWinsEveryPieceCanBeGrippedAndNextHasRoom) {
  enter(level.label);
  // Fish and fruit levels have no slots of this kind, so the checks of distance do not apply to
  // them.
  if (level.dragsToSlots()) checkPiecesAndSlots();
  win(child, level);
  child.wait(90);

  const engine::Node& next = child[level.nextButton];
  EXPECT_EQ(next.position, (Point{766, 262}));
  // The box of the next button at the peak of its bounce. The caption, pieces and slots must keep
  // clear of this larger box, not just of the button at rest.
  const Rect room = engine::Transform{next.position, kOvershoot}(next.picture()->box());
  EXPECT_TRUE(isOnStage(room));
  EXPECT_TRUE(level.effect.empty() || isAbove(level.nextButton, level.effect));

  Events mustBeSeen{level.caption};
  for (const auto& [piece, slot] : level.pieces) mustBeSeen.insert(mustBeSeen.end(), {piece, slot});
  // Some levels have no caption and jigsaw pieces have no slot. Looking up an empty name would
  // throw.
  std::erase(mustBeSeen, "");
  for (const std::string& name : mustBeSeen) {
    const Rect box = child[name].box();
    EXPECT_FALSE(box.overlaps(room)) << name;
    EXPECT_TRUE(level.kind == Kind::Fish || !box.overlaps(kBannerStrip)) << name;
  }
  EXPECT_TRUE(level.caption.empty() || !child.gripOf(level.caption));
}

INSTANTIATE_TEST_SUITE_P(, LevelLayout, testing::ValuesIn(allLevels()));

TEST_F(Layout, NoNumeralStandsOppositeItsOwnCard) {
  for (const Level& level : levelsOf({Kind::Match})) {
    enter(level.label);
    for (const auto& [piece, card] : level.pieces) {
      EXPECT_GT(std::abs(child.placeOf(piece).x - child.placeOf(card).x), 100) << piece;
    }
  }
}

TEST(Content, EveryPictureDecodesAndEveryScreenHasItsOwnNames) {
  const engine::Content content = engine::bakedContent();
  for (const engine::PictureData& picture : content.pictures)
    EXPECT_NO_THROW(engine::decode(picture));
  for (const engine::Timeline& timeline : content.timelines) {
    for (const engine::Placement& placement : timeline.placements) {
      // The count includes the placement itself, so 1 means that the name is unique within its
      // timeline. Unnamed placements may repeat.
      const auto uses =
          std::ranges::count(timeline.placements, placement.name, &engine::Placement::name);
      EXPECT_TRUE(placement.name.empty() || uses == 1) << timeline.name << ": " << placement.name;
    }
  }
}

}  // namespace
}  // namespace testing_support
