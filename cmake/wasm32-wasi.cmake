# Cross-compiling for the browser with Debian's own packages: clang-22 and lld-22, wasi-libc
# (headers and libraries under wasm32-wasi in /usr) and libc++-22 for wasm32. clang 22 calls the
# target name wasm32-wasi deprecated in favour of wasm32-wasip1, but only under the old name does
# it find wasi-libc in /usr: with the new one it falls back to the host's glibc headers.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(ZETRA_WASI_TARGET wasm32-wasi)
set(ZETRA_LLVM_ROOT /usr/lib/llvm-22)

set(CMAKE_C_COMPILER clang-22)
set(CMAKE_CXX_COMPILER clang++-22)
set(CMAKE_C_COMPILER_TARGET ${ZETRA_WASI_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${ZETRA_WASI_TARGET})
set(CMAKE_SYSROOT /usr)

# libc++ for wasm32 instead of the host's standard library; no exceptions (none are thrown).
# The driver's note on the old target name is no fault of the code, so it is not an error.
set(CMAKE_CXX_FLAGS_INIT
    "-nostdinc++ -isystem ${ZETRA_LLVM_ROOT}/include/${ZETRA_WASI_TARGET}/c++/v1 -fno-exceptions -Wno-deprecated")
set(CMAKE_C_FLAGS_INIT "-Wno-deprecated")
# A reactor module: the page calls its exports, it has no main loop of its own.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-L${ZETRA_LLVM_ROOT}/lib/${ZETRA_WASI_TARGET} -mexec-model=reactor -Wno-deprecated")
set(CMAKE_EXECUTABLE_SUFFIX .wasm)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# CMake's compiler check links a program with main; the reactor model has none.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
