#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

// Something is wrong with an asset. The message begins with the file's name and stops the build.
class Fault : public std::runtime_error {
 public:
  Fault(const fs::path& file, const std::string& what)
      : std::runtime_error(file.lexically_normal().string() + ": " + what) {}
};

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);

// The files with that extension anywhere below the folder, in a stable order.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);

std::vector<std::string> split(const std::string& text, char separator);
std::vector<std::string> wordsOf(const std::string& text);

}  // namespace bake
