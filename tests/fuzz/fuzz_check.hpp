// Invariant checks of the fuzz targets: a broken invariant aborts, so libFuzzer keeps the input
// as a crash artifact like any sanitizer report.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zetra::fuzz {

/// Aborts with `what` (and the text `detail`, if any) when `ok` is false.
inline void require(bool ok, std::string_view what, std::string_view detail = {}) {
  if (ok) return;
  std::fprintf(stderr, "fuzz invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
  if (!detail.empty()) {
    std::fprintf(stderr, "  detail: %.*s\n", static_cast<int>(detail.size()), detail.data());
  }
  std::abort();
}

}  // namespace zetra::fuzz
