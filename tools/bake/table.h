#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/source.h"

// Tables turn one template into a family of pictures or screens.
namespace bake {

// Cells by the name of their column.
using Row = std::map<std::string, std::string>;

// The rows of the named tables, joined on the columns that they share. No table gives one empty
// row, so a file that is no template needs no special case.
std::vector<Row> joinTables(const fs::path& assets, const std::vector<std::string>& names);

// Puts the row's cells in place of each {{column}}, and blanks the lines that mention an empty one.
std::string fillIn(const std::string& text, const Row& row, const fs::path& file);

}  // namespace bake
