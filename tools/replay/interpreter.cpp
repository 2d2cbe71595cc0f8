/*
 * Carries out one command per line on the recorded game and answers in JSON. answer splits the
 * line into words, run picks the command by its name and number of arguments, and the events noted
 * meanwhile are collected at the end. A refusal becomes the error in the answer, and the next line
 * can still be carried out.
 */
#include "tools/replay/interpreter.h"

#include <SDL_image.h>

#include "tools/replay/report.h"

namespace replay {
namespace {

// Why a line cannot be carried out. It is thrown before anything has changed.
using Refusal = std::runtime_error;

// A file name may hold spaces, so everything after "shot" is one word.
std::vector<std::string> wordsOf(const std::string& line) {
  // Trailing blanks and a carriage return would otherwise end up in the file name of a shot. For a
  // blank line the search finds nothing, and adding 1 to npos gives 0, so the text is empty.
  std::istringstream in(line.substr(0, line.find_last_not_of(" \t\r") + 1));
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    words.push_back(word);
    if (words.front() == "shot" && std::getline(in >> std::ws, word)) words.push_back(word);
  }
  return words;
}

double coordinate(const std::string& word) {
  const std::optional<double> value = numberIn<double>(word);
  // from_chars also accepts "inf" and "nan", which are no place on the stage.
  if (!value || !std::isfinite(*value)) throw Refusal("\"" + word + "\" is not a coordinate.");
  return *value;
}

}  // namespace

std::string Interpreter::answer(const std::string& line) {
  Json answer{{"events", Json::array()}};
  try {
    const Words words = wordsOf(line);
    if (words == Words{"state"}) {
      answer.update(report(recorded_.game.stage));
    } else {
      run(words);
    }
  } catch (const Refusal& refusal) {
    answer["error"] = refusal.what();
  }
  // Taken after the catch, so that a refused line also hands over its events and leaves none for
  // the next answer.
  answer["events"] = recorded_.takeEvents();
  // An error may quote bytes from the input that are not UTF-8. They are replaced, as dump would
  // otherwise throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The number of words is compared before a command matches, so words[1] and words[2] are read only
// when they exist. A known command with the wrong number of arguments gets the list of commands.
void Interpreter::run(const Words& words) {
  const auto is = [&](std::string_view command, std::size_t arguments) {
    return words.size() == arguments + 1 && words[0] == command;
  };
  const auto point = [&] { return engine::Point{coordinate(words[1]), coordinate(words[2])}; };
  engine::Display& display = recorded_.game.display;

  if (is("tick", 1)) return tick(words[1]);
  if (is("press", 2)) return display.pointer.press(point());
  if (is("move", 2)) return display.pointer.move(point());
  if (is("release", 0)) return display.pointer.release();
  if (is("cancel", 0)) return display.pointer.cancel();
  if (is("goto", 1)) return goTo(words[1]);
  if (is("shot", 1)) return shot(words[1]);
  if (!is("back", 0)) {
    throw Refusal(
        "The commands are: tick N, press X Y, move X Y, release, cancel, back, goto WHERE, state "
        "and shot FILE.png.");
  }
  if (display.pressKey(engine::KeyEvent::Key::Back)) recorded_.game.stage.device().quit();
}

void Interpreter::tick(const std::string& count) {
  // A malformed count becomes -1 and is refused along with the negative ones; 0 is allowed.
  const int ticks = numberIn<int>(count).value_or(-1);
  if (ticks < 0) throw Refusal("\"" + count + "\" is not a number of ticks.");
  for (int i = 0; i < ticks; ++i) recorded_.game.display.advance(engine::Ticks(1));
}

void Interpreter::goTo(const std::string& where) {
  shell::Stage& stage = recorded_.game.stage;
  // A label wins over a position written the same way. A word that is neither becomes 0, which the
  // check below refuses because positions start at 1.
  const int position = stage.sequence().find({where}).value_or(numberIn<int>(where).value_or(0));
  if (position < 1 || position > stage.sequence().length()) {
    throw Refusal("\"" + where + "\" is neither a label nor a position.");
  }
  stage.jumpTo(position);
}

void Interpreter::shot(const std::string& file) {
  // Made at the first shot and kept, so a run without shots needs no surface.
  if (!camera_) camera_.emplace();
  SDL_Surface& picture = camera_->take(recorded_.game.display.frame());
  SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
  if (out == nullptr) host::fail("The picture cannot be saved");
  const bool encoded = IMG_SavePNG_RW(&picture, out, SDL_FALSE) == 0;
  const bool flushed = SDL_RWseek(out, 0, RW_SEEK_SET) == 0;
  // The close comes first in the condition, so it happens even when encoding has failed.
  if (SDL_RWclose(out) != 0 || !encoded || !flushed) host::fail("The picture cannot be written");
}

}  // namespace replay
