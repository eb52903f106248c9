// Debian's wasi-libc has no stack protector of its own, yet the compiler's 128-bit division
// built-ins refer to one. A WebAssembly stack cannot be overwritten from outside the module's
// memory, so the guard is a fixed value and a failed check stops the module.
#include <cstdint>

extern "C" {
std::uintptr_t __stack_chk_guard = 0x5a657472;  // NOLINT: the name the built-ins look for

[[noreturn]] void __stack_chk_fail() {  // NOLINT
  __builtin_trap();
}
}
