/*
 * Turns an SVG file into one picture for each row of the tables that its data-for attribute names.
 * For each row, expand fills in the cells and puts the included drawings in place; then the root
 * tag gives the name and origin, and the references are checked. All of this works on plain text,
 * not on a parsed tree, so attributes must be in double quotes.
 */
#include "tools/bake/svg.h"

#include <set>

#include "tools/bake/render.h"
#include "tools/bake/table.h"

namespace bake {
namespace {

constexpr auto kNone = std::string::npos;

// Every stretch of the text that lies between `open` and the next `close`.
std::vector<std::string> allBetween(const std::string& text, std::string_view open, char close) {
  std::vector<std::string> found;
  for (auto at = text.find(open); at != kNone; at = text.find(open, at)) {
    at += open.size();
    found.push_back(text.substr(at, text.find(close, at) - at));
  }
  return found;
}

// Gives the first match in the text, or nothing. To ask about one element, pass only its tag.
std::string attribute(const std::string& text, const std::string& name) {
  const auto values = allBetween(text, name + "=\"", '"');
  return values.empty() ? "" : values.front();
}

std::string readWithoutComments(const fs::path& file) {
  std::string text = readFile(file);
  // Comments go first, so that includes and ids inside them do not count. The search resumes at
  // the same place because the rest of the text has moved up to it.
  for (auto at = text.find("<!--"); at != kNone; at = text.find("<!--", at)) {
    const auto end = text.find("-->", at);
    if (end == kNone) throw Fault(file, "has a comment that never ends");
    text.erase(at, end + 3 - at);
  }
  if (text.find("<svg") == kNone) throw Fault(file, "is not an SVG file");
  // Drops the XML declaration and whatever else precedes the root, since a declaration is not
  // allowed in the middle of the text where a drawing is put in.
  return text.substr(text.find("<svg"));
}

// librsvg includes nothing from outside a file's own folder, so the drawings are put in here.
std::string expand(const fs::path& file, const Row& row, std::set<fs::path>& included) {
  std::string text = fillIn(readWithoutComments(file), row, file);
  if (text.find("feDropShadow") != kNone) throw Fault(file, "feDropShadow cannot be rendered");
  for (auto at = text.find("<xi:include"); at != kNone; at = text.find("<xi:include", at)) {
    const std::string element = text.substr(at, text.find('>', at) + 1 - at);
    // The path is relative to the file that holds the include. It is normalised so that two
    // spellings of one path count as the same drawing.
    const fs::path drawing = (file.parent_path() / attribute(element, "href")).lexically_normal();
    const bool isNew = included.insert(drawing).second;
    // A drawing goes in once per picture and later includes of it vanish. This keeps its ids
    // unique and ends the recursion when drawings include each other.
    const std::string inner = isNew ? expand(drawing, row, included) : "";
    if (isNew) requireWellFormed(inner, drawing);
    text.replace(at, element.size(), inner);
  }
  return text;
}

// The renderer passes over a dangling or ambiguous reference in silence.
void checkReferences(const Svg& svg) {
  std::set<std::string> ids;
  // The leading space keeps attributes such as data-id from matching.
  for (const std::string& id : allBetween(svg.text, " id=\"", '"')) {
    if (!ids.insert(id).second) throw Fault(svg.file, "the id " + id + " is given twice");
  }
  for (const auto& references :
       {allBetween(svg.text, "href=\"#", '"'), allBetween(svg.text, "url(#", ')')}) {
    for (const std::string& id : references) {
      if (!ids.contains(id)) throw Fault(svg.file, "nothing has the id " + id);
    }
  }
}

}  // namespace

std::vector<Svg> readPictures(const fs::path& assets, const fs::path& file) {
  std::vector<Svg> family;
  // Read from the unfilled text, as the tables it names supply the cells.
  const std::string tables = attribute(readWithoutComments(file), "data-for");
  for (const Row& row : joinTables(assets, wordsOf(tables))) {
    // Starts empty for each row, since each picture needs its own copy of the drawings.
    std::set<fs::path> included;
    const std::string text = expand(file, row, included);
    const std::string root = text.substr(0, text.find('>'));
    const std::string name = attribute(root, "data-name");
    family.push_back({.name = name.empty() ? file.stem().string() : name,
                      .file = file,
                      .text = text,
                      .centred = attribute(root, "data-origin") == "centre"});
    checkReferences(family.back());
  }
  return family;
}

}  // namespace bake
