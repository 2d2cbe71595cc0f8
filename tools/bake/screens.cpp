/*
 * Turns the screen and clip files into timelines. Each file is cut into blocks, each block is
 * filled in once per row of its joined tables, and the result is read line by line. The readers
 * take words off the front of a Line, so the order in which they ask for them is the grammar. All
 * timelines go into one map, and pictures are checked only when it is complete, because a
 * placement may name a clip from a later file.
 */
#include "tools/bake/screens.h"

#include <algorithm>
#include <deque>
#include <set>
#include <sstream>

#include "tools/bake/table.h"

namespace bake {
namespace {

// The words of one line, taken from the front.
class Line {
 public:
  Line(const std::string& text, fs::path file) : text_(text), file_(std::move(file)) {
    for (const std::string& word : wordsOf(text)) words_.push_back(word);
  }

  bool done() const { return words_.empty(); }
  bool nextBeginsWith(char c) const { return !done() && words_.front().starts_with(c); }
  // Looks at the first character alone, which is enough to tell a box such as 50x50 from a name. A
  // name that starts with a digit would therefore be read as a box.
  bool nextIsNumber() const { return !done() && std::isdigit(words_.front().front()) != 0; }

  std::string word() {
    if (done()) throw fault("something is missing");
    std::string first = words_.front();
    words_.pop_front();
    return first;
  }

  // Words are split at spaces and so cannot be empty; a dash stands for the empty one.
  std::string wordOrNone() {
    const std::string first = word();
    return first == "-" ? "" : first;
  }

  bool accept(const std::string& expected) {
    if (done() || words_.front() != expected) return false;
    words_.pop_front();
    return true;
  }

  // Reads "12" as one number, or "3-5" and "50x50" as two.
  template <typename... Numbers>
  void read(Numbers&... numbers) {
    // Each number also takes the character after it, and the added semicolon marks the end of the
    // word. "3-5;" gives 3 with '-' and 5 with ';', which passes. Reading two numbers from "3"
    // fails at the second, and reading one from "3-5" stops at '-', so both are faults.
    std::istringstream in(word() + ';');
    char after = 0;
    if (!(((in >> numbers >> after)) && ...) || after != ';') throw fault("a number is malformed");
  }

  Fault fault(const std::string& what) const { return {file_, what + " in: " + text_}; }

 private:
  std::string text_;
  fs::path file_;
  std::deque<std::string> words_;
};

// Whatever the line leaves out keeps its value from the key passed in. The position is required,
// as two numbers or as @name, which takes the place where that picture was drawn. Scale must come
// before opacity, or it is left over and readLine rejects it.
Key readPose(Line& line, Key key, const Gallery& gallery) {
  if (line.nextBeginsWith('@')) {
    const std::string name = line.word().substr(1);
    if (!gallery.contains(name)) throw line.fault("there is no picture " + name);
    const Picture& picture = gallery.at(name).picture;
    key.at = {static_cast<double>(picture.drawnAtX), static_cast<double>(picture.drawnAtY)};
  } else {
    line.read(key.at.x);
    line.read(key.at.y);
  }
  if (line.accept("scale")) line.read(key.scale);
  if (line.accept("opacity")) line.read(key.opacity);
  return key;
}

void readPlace(Line& line, Timeline& timeline, const Gallery& gallery) {
  Placement& placement = timeline.placements.emplace_back();
  placement.name = line.wordOrNone();
  if (line.nextIsNumber()) {
    line.read(placement.box.x, placement.box.y);
  } else {
    placement.what = line.wordOrNone();
  }
  placement.keys.push_back(readPose(line, {}, gallery));
  // A box or a bare point has no picture or clip, so it is inert even without the word.
  placement.inert = line.accept("inert") || placement.what.empty();
}

// Adds a key to the placement made last. It starts as a copy of the key before, so scale and
// opacity carry over, while the position must be given again.
void readKey(Line& line, Timeline& timeline, const Gallery& gallery) {
  if (timeline.placements.empty()) throw line.fault("nothing has been placed");
  std::vector<Key>& keys = timeline.placements.back().keys;
  Key key = keys.back();
  line.read(key.frame);
  // Frames must rise strictly. The first key is at frame 1, so the next can be at 2 at the
  // earliest. The upper limit is the length known so far, so a show line that lengthens the
  // timeline has to come before the keys that need it.
  if (key.frame <= keys.back().frame || key.frame > timeline.frames) {
    throw line.fault("the frame is out of order");
  }
  key = readPose(line, key, gallery);
  // Easing is not carried over from the copied key.
  key.easing = "linear";
  if (line.accept("in")) key.easing = "quadraticIn";
  if (line.accept("out")) key.easing = "quadraticOut";
  if (line.accept("inout")) key.easing = "quadraticInOut";
  keys.push_back(key);
}

void readLine(Line& line, Timeline& timeline, const Gallery& gallery) {
  if (line.accept("place")) {
    readPlace(line, timeline, gallery);
  } else if (line.accept("key")) {
    readKey(line, timeline, gallery);
  } else if (line.accept("show")) {
    while (!line.done()) timeline.pictures.push_back(line.wordOrNone());
    // Pictures add up over several show lines and can lengthen the timeline but not shorten it: 12
    // pictures under a heading of 10 frames make 12.
    timeline.frames = std::max(timeline.frames, static_cast<int>(timeline.pictures.size()));
  } else if (line.accept("play")) {
    while (!line.done()) {
      auto& [first, last] = timeline.loops.emplace_back();
      line.read(first, last);
    }
  }
  // Catches both unknown commands, of which no word was taken, and surplus words after a known
  // one. A line blanked by fillIn has no words and passes.
  if (!line.done()) throw line.fault("\"" + line.word() + "\" is not understood");
}

struct Block {
  std::string text;
  std::vector<std::string> tables;
};

// Drops comments and blank lines, and starts a block at each heading. "screen room for animals
// sizes" gives the text "screen room" and the tables animals and sizes; on other lines "for" is an
// ordinary word.
std::vector<Block> blocksOf(const fs::path& file) {
  std::vector<Block> blocks;
  for (const std::string& line : split(readFile(file), '\n')) {
    const std::vector<std::string> words = wordsOf(line.substr(0, line.find('#')));
    if (words.empty()) continue;
    auto end = words.end();
    if (words[0] == "screen" || words[0] == "clip") {
      end = std::ranges::find(words, "for");
      blocks.push_back({{}, {end == words.end() ? end : end + 1, words.end()}});
    }
    if (blocks.empty()) throw Fault(file, "must begin with a screen or a clip");
    std::for_each(words.begin(), end, [&](const auto& word) { blocks.back().text += word + ' '; });
    blocks.back().text += '\n';
  }
  return blocks;
}

void readBlock(const std::string& text, const fs::path& file, const Gallery& gallery,
               Timelines& timelines) {
  const std::vector<std::string> lines = split(text, '\n');
  Line heading(lines.front(), file);
  heading.word();
  const auto [entry, isNew] = timelines.try_emplace(heading.word());
  // Names are shared by screens and clips across all files. A template with several rows needs a
  // column in its name, or its second row fails here.
  if (!isNew) throw heading.fault("the name is taken");
  Timeline& timeline = entry->second;
  timeline.file = file;
  if (!heading.done()) heading.read(timeline.frames);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    Line line(lines[i], file);
    readLine(line, timeline, gallery);
  }
  // Checked after the last line, since a show line below the play line may still add frames.
  for (const auto& [first, last] : timeline.loops) {
    if (first < 1 || last < first || last > timeline.frames) {
      throw heading.fault("frames are played that do not exist");
    }
  }
}

// Checks both ways: each picture named must exist, and each one in the gallery must be named
// somewhere. A placement that matches a timeline counts as a clip, even if a picture has the same
// name.
void checkPictures(const Timelines& timelines, const Gallery& gallery) {
  std::set<std::string> used;
  for (const auto& [name, timeline] : timelines) {
    std::vector<std::string> wanted = timeline.pictures;
    for (const Placement& placement : timeline.placements) {
      if (!timelines.contains(placement.what)) wanted.push_back(placement.what);
    }
    std::erase(wanted, "");
    for (const std::string& picture : wanted) {
      if (!gallery.contains(picture)) throw Fault(timeline.file, "there is no picture " + picture);
      used.insert(picture);
    }
  }
  for (const auto& [name, exhibit] : gallery) {
    if (!used.contains(name)) throw Fault(exhibit.source.file, "nothing uses the picture " + name);
  }
}

}  // namespace

Timelines readTimelines(const fs::path& assets, const Gallery& gallery) {
  Timelines timelines;
  for (const fs::path& file : filesIn(assets / "screens", ".txt")) {
    for (const Block& block : blocksOf(file)) {
      for (const Row& row : joinTables(assets, block.tables)) {
        readBlock(fillIn(block.text, row, file), file, gallery, timelines);
      }
    }
  }
  checkPictures(timelines, gallery);
  return timelines;
}

}  // namespace bake
