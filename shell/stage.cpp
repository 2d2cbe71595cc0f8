#include "shell/stage.h"

#include <stdexcept>
#include <utility>

namespace shell {
namespace {

using namespace std::chrono_literals;

// A small child will press Back; it must neither leave the game nor change the screen.
void onKeyDown(engine::KeyEvent& event) {
  if (event.key == engine::KeyEvent::Key::Back) event.cancelled = true;
}

}  // namespace

Stage::Stage(const Platform& platform, const std::vector<Section>& sections)
    : platform_(platform),
      sequence_(sections, platform_.display.library),
      adverts_(platform_.adverts, platform_.device) {
  display().onKey = onKeyDown;
  enter(sequence_.at(1));
  playOn();
}

Stage::~Stage() {
  stop();
  display().layers.showNothing();
}

void Stage::jumpTo(int position) {
  display().layers.showNothing();
  display().pointer.cancel();
  entry_ = nullptr;
  arrive(position, true);
}

void Stage::popIn(const engine::NodePtr& node) const {
  node->visible = true;
  display().schedule.start(node, {engine::Property::Scale, 0, 1, 3s, engine::elasticOut});
}

int Stage::positionOf(Destination destination) const {
  if (destination.section.empty()) destination.section = entry_->section;
  const std::optional<int> position = sequence_.find(destination);
  if (!position) throw std::logic_error("No screen is labelled " + std::string(destination.label));
  return *position;
}

void Stage::playOn() {
  root().on.tick = [this] { arrive(started_ ? position_ + 1 : 1, true); };
}

void Stage::arrive(int position, bool thenPlay) {
  started_ = true;
  position_ = position;
  thenPlay ? playOn() : stop();
  const Sequence::Entry& entry = sequence_.at(position);
  if (&entry != entry_) enter(entry);
  screen()->showFrame(position - entry.first + 1);
  visit_->arriveAt(position - entry.first);
}

// Showing the new screen takes the old one's objects out of the tree, and with them every handler,
// tween, timer and drag of its visit. The visit itself goes as soon as no handler of it is running.
void Stage::enter(const Sequence::Entry& entry) {
  entry_ = &entry;
  display().layers.show(display().library.make(*entry.timeline));
  std::unique_ptr<Screen> visit = entry.scene.enter(*this);
  visit_ = visit.get();
  screen()->controller = std::move(visit);
}

}  // namespace shell
