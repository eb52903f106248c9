# Replaces TO by a fresh copy of the corpus FROM and makes the folder ARTIFACTS for what a
# fuzz run finds: cmake -DFROM=... -DTO=... -DARTIFACTS=... -P copy_corpus.cmake
file(REMOVE_RECURSE "${TO}")
file(MAKE_DIRECTORY "${TO}" "${ARTIFACTS}")
file(GLOB seeds "${FROM}/*")
if(NOT seeds)
  message(FATAL_ERROR "no seeds in ${FROM}")
endif()
file(COPY ${seeds} DESTINATION "${TO}")
