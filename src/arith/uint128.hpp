// The 128-bit unsigned integer of GCC and Clang, named once so that -Wpedantic accepts it.
#pragma once

namespace zetra {

/// Exact products of two 64-bit integers.
__extension__ typedef unsigned __int128 uint128;

}  // namespace zetra
