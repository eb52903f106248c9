/*
 * Joins an array's field name and its indexes with underscores, so that each control of the entry
 * row has its own name: frame(2, 0) gives "ma_Rect_2_0".
 */
#include "ui/main_screen_names.hpp"

namespace zetra::main_names {

std::string cell(int row, int cell) {
  return "ma_textFields_" + std::to_string(row) + "_" + std::to_string(cell);
}

std::string frame(int row, int cell) {
  return "ma_Rect_" + std::to_string(row) + "_" + std::to_string(cell);
}

std::string bar(int row) {
  return "ma_line_" + std::to_string(row);
}

std::string term_label(int row) {
  return "ma_TextX_" + std::to_string(row);
}

std::string sign(int k) {
  return "ma_Operators_" + std::to_string(k);
}

}  // namespace zetra::main_names
