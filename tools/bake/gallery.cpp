/*
 * Renders the SVG pictures of the assets on several threads and keeps each result in a cache file.
 * bakePictures first fills the gallery and a queue on its own thread; then workers draw indices
 * from a shared counter, and bakeOne either recalls a picture or renders and stores it. Each
 * worker writes just to the exhibits it has drawn, so no lock is needed.
 */
#include "tools/bake/gallery.h"

#include <atomic>
#include <future>
#include <sstream>
#include <thread>

namespace bake {
namespace {

// Change this whenever render() comes to give other results for the same source.
constexpr std::string_view kCacheVersion = "4-";

// Numbers as text, then for each band its rows, its size, one space and the raw bytes. recall must
// read the same fields in the same order.
void store(const fs::path& file, const Picture& p) {
  std::ostringstream out;
  out << p.left << ' ' << p.top << ' ' << p.width << ' ' << p.height << ' ' << p.drawnAtX << ' '
      << p.drawnAtY << ' ' << p.opaque << ' ' << p.bands.size();
  for (const auto& [rows, webp] : p.bands) out << ' ' << rows << ' ' << webp.size() << ' ' << webp;
  writeFile(file, out.str());
}

// False if there is no such entry, or only the start of one from a build that was interrupted.
bool recall(const fs::path& file, Picture& p) {
  if (!fs::exists(file)) return false;
  std::istringstream in(readFile(file));
  std::size_t size = 0;
  in >> p.left >> p.top >> p.width >> p.height >> p.drawnAtX >> p.drawnAtY >> p.opaque >> size;
  p.bands.resize(size);
  for (auto& [rows, webp] : p.bands) {
    in >> rows >> size;
    webp.resize(size);
    // Skips exactly the one space after the size, as the bytes may themselves begin with something
    // that looks like white space.
    in.ignore().read(webp.data(), std::ssize(webp));
  }
  return !in.fail();
}

void bakeOne(Exhibit& exhibit, const fs::path& cache) {
  const std::size_t hash = std::hash<std::string>{}(exhibit.source.text);
  const fs::path entry = cache / (std::string(kCacheVersion) + std::to_string(hash));
  if (recall(entry, exhibit.picture)) return;
  exhibit.picture = render(exhibit.source);
  store(entry, exhibit.picture);
}

}  // namespace

Gallery bakePictures(const fs::path& assets, const fs::path& cache) {
  Gallery gallery;
  std::vector<Exhibit*> queue;
  for (const fs::path& file : filesIn(assets / "pictures", ".svg")) {
    for (const Svg& svg : readPictures(assets, file)) {
      const auto [entry, isNew] = gallery.try_emplace(svg.name, Exhibit{svg, {}});
      if (!isNew) throw Fault(file, "there is already a picture named " + svg.name);
      // A std::map never moves its entries, so the pointer stays good while more are added.
      queue.push_back(&entry->second);
    }
  }

  fs::create_directories(cache);
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < queue.size(); i = next++) bakeOne(*queue[i], cache);
    });
  }
  // Passes on what a worker threw. The remaining futures then wait in their destructors, and as
  // workers is declared last it goes first, before the queue and counter that the threads use.
  for (auto& worker : workers) worker.get();
  return gallery;
}

}  // namespace bake
