/*
 * Reads tables, joins them and fills templates from the rows. joinTables takes the tables in the
 * order given and widens its rows with each one. fillIn goes line by line, so an empty cell blanks
 * only the lines that mention it.
 */
#include "tools/bake/table.h"

#include <algorithm>

namespace bake {
namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<Row> readTable(const fs::path& file) {
  std::vector<std::string> columns;
  std::vector<Row> rows;
  for (const std::string& line : split(readFile(file), '\n')) {
    // A '#' starts a comment only in the first column, so cells may contain one.
    if (trimmed(line).empty() || line.starts_with('#')) continue;
    std::vector<std::string> cells = split(line, '|');
    std::ranges::transform(cells, cells.begin(), trimmed);
    if (columns.empty()) {
      // The first line that counts names the columns.
      columns = cells;
      continue;
    }
    if (cells.size() != columns.size()) throw Fault(file, "wrong number of cells in: " + line);
    Row& row = rows.emplace_back();
    for (std::size_t i = 0; i < cells.size(); ++i) row[columns[i]] = cells[i];
  }
  if (rows.empty()) throw Fault(file, "has no rows");
  return rows;
}

// Only shared columns are compared. Tables that share none join every row with every row, so 2
// rows and 3 rows make 6.
bool agree(const Row& a, const Row& b) {
  return std::ranges::all_of(a, [&](const auto& cell) {
    return !b.contains(cell.first) || b.at(cell.first) == cell.second;
  });
}

std::string fillInLine(std::string line, const Row& row, const fs::path& file) {
  // Each search starts again from the front, so a cell may itself mention another column.
  for (auto open = line.find("{{"); open != std::string::npos; open = line.find("{{")) {
    const auto close = line.find("}}", open);
    const std::string column = line.substr(open + 2, close - open - 2);
    if (close == std::string::npos || !row.contains(column)) {
      throw Fault(file, "no table has the column {{" + column + "}}");
    }
    if (row.at(column).empty()) return {};
    line.replace(open, close + 2 - open, row.at(column));
  }
  return line;
}

}  // namespace

std::vector<Row> joinTables(const fs::path& assets, const std::vector<std::string>& names) {
  // The single empty row agrees with everything, so the first table comes through unchanged.
  std::vector<Row> rows(1);
  for (const std::string& name : names) {
    const std::vector<Row> table = readTable(assets / "tables" / (name + ".txt"));
    std::vector<Row> joined;
    for (const Row& left : rows) {
      for (const Row& right : table) {
        // insert keeps the cells already there, which agree has found equal. If no rows agree, the
        // result is empty and the template yields nothing.
        if (agree(left, right)) joined.emplace_back(left).insert(right.begin(), right.end());
      }
    }
    rows = std::move(joined);
  }
  return rows;
}

std::string fillIn(const std::string& text, const Row& row, const fs::path& file) {
  std::string filled;
  for (const std::string& line : split(text, '\n')) filled += fillInLine(line, row, file) + '\n';
  return filled;
}

}  // namespace bake
