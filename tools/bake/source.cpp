/*
 * Holds the file and text helpers that the other bake code builds on. A file that cannot be read
 * or written is thrown as a Fault that names it.
 */
#include "tools/bake/source.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bake {

std::string readFile(const fs::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw Fault(file, "cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  // Flushed before the test, because a failure while the destructor empties the buffer would go
  // unnoticed.
  if (!(out << bytes).flush()) throw Fault(file, "cannot be written");
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no promised order.
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  // The added separator closes the last part, so empty text still gives one empty part and callers
  // may use the first without checking.
  std::istringstream in(text + separator);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

}  // namespace bake
