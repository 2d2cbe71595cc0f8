// playroom-bake turns assets/ into C++ for the build, or renders single pictures to be looked at.

#include <iostream>
#include <span>

#include "tools/bake/embed.h"

namespace bake {
namespace {

constexpr std::string_view kUsage =
    "usage: playroom-bake ASSETS CACHE_FOLDER OUTPUT_FOLDER\n"
    "       playroom-bake --png OUTPUT_FOLDER ASSETS FILE.svg...\n";

// The gallery must come before the timelines, which are read against it. The output folder is
// handed to embed alone, after everything has been read, so a fault in the assets leaves the
// earlier output as it was.
void bakeAll(const fs::path& assets, const fs::path& cache, const fs::path& output) {
  const Sounds sounds = readSounds(assets);
  const Gallery gallery = bakePictures(assets, cache);
  embed(gallery, readTimelines(assets, gallery), sounds, output);
}

void renderToPng(const fs::path& output, const fs::path& assets,
                 std::span<const std::string> files) {
  fs::create_directories(output);
  constexpr double kScale = engine::kPictureScale;
  for (const std::string& file : files) {
    for (const Svg& svg : readPictures(assets, file)) {
      // The PNG shows the whole canvas, while the box printed below is the cropped one that the
      // game would get. Dividing by the scale turns its pixels into stage units, measured from the
      // drawn-at point.
      const Picture p = render(svg, output / (svg.name + ".png"));
      std::size_t bytes = 0;
      for (const Band& band : p.bands) bytes += band.webp.size();
      std::cout << svg.name << ": box " << p.left / kScale << ' ' << p.top / kScale << ' '
                << (p.left + p.width) / kScale << ' ' << (p.top + p.height) / kScale << ", @ "
                << p.drawnAtX << ' ' << p.drawnAtY << ", " << bytes << " bytes\n";
    }
  }
}

}  // namespace
}  // namespace bake

// The try covers the whole body, so a fault from either mode ends in a message and exit code 1.
// Wrong usage gives 2.
int main(int argc, char** argv) try {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Two folders and at least one file must follow --png, hence more than three arguments.
  if (args.size() > 3 && args[0] == "--png") {
    bake::renderToPng(args[1], args[2], std::span(args).subspan(3));
  } else if (args.size() == 3) {
    bake::bakeAll(args[0], args[1], args[2]);
  } else {
    std::cerr << bake::kUsage;
    return 2;
  }
  return 0;
} catch (const std::exception& fault) {
  std::cerr << "error: " << fault.what() << '\n';
  return 1;
}
