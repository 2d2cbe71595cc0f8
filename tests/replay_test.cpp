/*
 * Talks to the replay interpreter in its own line protocol, one command in and one JSON answer
 * out. The tests pin the exact text of the answers, require that a bad line leaves the state
 * untouched, and read a saved screenshot back from disk.
 */
#include <SDL_image.h>

#include "tests/fixture.h"
#include "tools/replay/interpreter.h"
#include "tools/replay/report.h"

namespace testing_support {
namespace {

using replay::Json;

class Replay : public testing::Test {
 protected:
  Json ask(const std::string& line) { return Json::parse(interpreter.answer(line)); }

  // Gives the first object of that name in the current state, or a null value if there is none.
  Json object(const std::string& name) {
    const Json state = ask("state");
    for (const Json& found : state["objects"]) {
      if (found["name"] == name) return found;
    }
    return {};
  }

  replay::Interpreter interpreter{1, true};
};

TEST_F(Replay, AnswersWithEventsAndTheState) {
  EXPECT_EQ(interpreter.answer("tick 80"),
            R"({"events":["log setup","log setup complete","sound s_balon 1"]})");
  ask("goto p_abc1");
  ask("tick 40");
  Json state = ask("state");
  // The object list is long, so it is removed here and sampled through object() instead. Comparing
  // dumped text also fixes the order of the keys and the rounding of the numbers.
  state.erase("objects");
  EXPECT_EQ(
      state.dump(),
      R"({"events":[],"position":833,"label":"p_abc1","section":"puzzle_huruf","playing":false})");
  EXPECT_EQ(object("bxa1").dump(),
            R"({"name":"bxa1","x":407.8,"y":176.9,"scale":1,"visible":true,"frame":1,)"
            R"("box":[382.8,151.9,432.8,201.9],"grip":null})");
  EXPECT_EQ(object("bulatkecil")["x"], 910) << "nested objects are in stage pixels";

  const Json grip = object("btn_backpabc")["grip"];
  // The grip is a pair of stage coordinates that can be sent straight back as a press.
  ask("press " + grip[0].dump() + ' ' + grip[1].dump());
  EXPECT_EQ(ask("release")["events"], Json({"stop", kPop}));
  ask("goto 87");
  EXPECT_TRUE(ask("state")["label"].is_null());
}

TEST_F(Replay, ALineThatCannotBeCarriedOutChangesNothing) {
  ask("goto main_warna");
  const Json before = ask("state");
  // The positions 0 and 859 lie just outside the timeline. The \xff is not valid UTF-8, yet the
  // answer must still parse as JSON. On Linux /dev/full can be opened but refuses the data, which
  // tests a failure while writing.
  for (const char* line :
       {"", "dance", "tick", "tick -1", "tick 1.5", "tick 1 2", "tick 99999999999", "press 1",
        "press nan 1", "move 1 x", "release now", "goto nowhere", "goto 0", "goto 859", "goto \xff",
        "state please", "shot", "shot /no/such/folder/a.png", "shot /dev/full"}) {
    const Json answer = ask(line);
    EXPECT_TRUE(answer.contains("error") && answer["events"].empty()) << line;
  }
  EXPECT_EQ(ask("state"), before);
}

TEST_F(Replay, AShotShowsTheScreen) {
  // The space in the name checks that the rest of the line is taken as one path.
  const std::string file = testing::TempDir() + "playroom shot.png";
  ask("goto ph1");
  EXPECT_FALSE(ask("shot " + file).contains("error"));
  const auto shot = host::own(IMG_Load(file.c_str()), "The shot cannot be read");
  std::remove(file.c_str());
  EXPECT_EQ(std::pair(shot->w, shot->h), std::pair(1280, 800));
  // Row 40, column 79. Rows are pitch bytes apart, which may be more than the width times the
  // bytes per pixel.
  const auto* pixel = static_cast<const Uint8*>(shot->pixels) + 40L * shot->pitch +
                      79L * shot->format->BytesPerPixel;
  EXPECT_THAT(std::vector<double>(pixel, pixel + 3),
              testing::Pointwise(testing::DoubleNear(3), {0xff, 0x9a, 0x45}))
      << "the back button's orange";
}

}  // namespace
}  // namespace testing_support
