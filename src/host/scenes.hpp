// The two scenes of the display: the main screen and the settings screen.
#pragma once

#include <string_view>

#include "host/controls.hpp"

namespace zetra {

enum class scene_id { scene1, scene2 };

/// The scene's own name: "Scene 1" (main screen) or "Scene 2" (settings screen).
constexpr std::string_view scene_name(scene_id id) {
  return id == scene_id::scene1 ? "Scene 1" : "Scene 2";
}

/// Which scene is shown, and the entry steps that run each time a scene is shown.
class scene_switch {
 public:
  virtual ~scene_switch() = default;
  /// The entry steps of a scene; a later call replaces the earlier handler.
  virtual void on_scene_entry(scene_id id, handler entry) = 0;
  /// Shows the scene and runs its entry steps once, also when it is shown already.
  virtual void show_scene(scene_id id) = 0;
  /// The scene shown last; Scene 1 until another is shown.
  virtual scene_id shown_scene() const = 0;
  /// The user asks to leave what is shown: Escape on a keyboard (not while a list is open: that
  /// closes the list), a phone's Back key. A later call replaces the handler; an empty one
  /// ignores the request.
  virtual void on_back(handler h) = 0;
};

}  // namespace zetra
