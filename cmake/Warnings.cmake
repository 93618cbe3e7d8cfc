# The compiler's warnings, on the game's own targets only: what Qt generates
# into the build (the resources' object libraries) is not ours to mend.
# HAVLO_WERROR makes them errors, as in the test command's builds.
function(havlo_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${HAVLO_WERROR}>:-Werror>)
endfunction()
