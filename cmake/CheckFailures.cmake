# What the install and package checks share: each failure is noted and the
# check goes on, so that one run names everything that is wrong.
set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

# Ends the check with SUMMARY and every failure noted, if there was one.
macro(report_failures summary)
  if(failures)
    message(FATAL_ERROR "${summary}:\n${failures}")
  endif()
endmacro()
