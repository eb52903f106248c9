// Making and removing controls.
#pragma once

#include <string_view>

#include "host/controls.hpp"

namespace zetra {

/// Makes controls on the display, each above the ones made before, and removes them. A control
/// stays until it is removed here, so a control that a screen forgets to remove stays live.
class control_factory {
 public:
  virtual ~control_factory() = default;

  virtual push_button& make_push_button(std::string_view name, std::string_view role) = 0;
  virtual text_field& make_text_field(std::string_view name, std::string_view role) = 0;
  virtual drop_down& make_drop_down(std::string_view name, std::string_view role) = 0;
  virtual text_box& make_text_box(std::string_view name, std::string_view role) = 0;
  virtual rectangle& make_rectangle(std::string_view name, std::string_view role) = 0;
  virtual line& make_line(std::string_view name, std::string_view role) = 0;
  virtual triangle& make_triangle(std::string_view name, std::string_view role) = 0;
  /// A new HTML view, detached and empty.
  virtual html_view& make_html_view(std::string_view name, std::string_view role) = 0;

  /// Removes a control made here, with its handlers; the reference is invalid afterwards.
  virtual void remove(control& c) = 0;
};

}  // namespace zetra
