#pragma once

#include "tests/support/child.h"
#include "tests/support/levels.h"

// Longer stretches of play. Each throws if the game does not let it finish.
namespace testing_support {

// Takes a jigsaw piece to that place and waits for the verdict.
void placeJigsawPiece(Child& child, std::string_view name, engine::Point to);

// From whatever state the level is in, until its next button shows.
void win(Child& child, const Level& level);

void closeAdverts(Child& child);

// From the intro through every level, the board and a whole ride, to a tap on the exit button.
void playEverything(Child& child);

}  // namespace testing_support
