# One entry per setting of a once-per-process switch:
#   qlx_switch_test(<ctest name> <gtest filter> "VAR=set:value;OTHER=unset:")
