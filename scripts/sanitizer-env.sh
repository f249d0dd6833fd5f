# Sourced by test.sh and pupil-robot.sh for their --sanitize runs: the build folder, the cache
# setting that turns the sanitizers on, and what they do on a report. The first report stops the
# program that made it, leaks included (the only suppressions are Qt's and the system libraries',
# tests/sanitizer/lsan.supp).
export QV_CMAKE_ARGS="-DQV_SANITIZE=ON"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=0:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
