#pragma once

// For the few loops that only pass over bytes or probe a table (a line's plain run, a hash of
// every byte, the slots of a hash table). A coverage-guided fuzzer learns nothing from them, yet
// its tracing of their comparisons, byte by byte, costs more than all the rest of a reader: such
// a function is kept out of the tracing, and out of line, so that its caller's branches are
// still traced. No effect on other builds.
#if defined(__clang__)
#define PEMTO_UNTRACED_LOOP __attribute__((noinline, no_sanitize("coverage")))
#else
#define PEMTO_UNTRACED_LOOP
#endif
