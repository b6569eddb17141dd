# 32-bit Windows (PE32, i686): the simulator's own architecture. The gauge modules of the suite.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(GAUGE_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

# Floating point in SSE2 registers, as the x86-64 builds and the native host compute. Left to itself the
# compiler would use the x87 unit, which carries 64-bit mantissas from one operation to the next and rounds
# to single or double only where a value is stored: a quotient the unit keeps in single precision would then
# land on the other side of a whole minute (1.75 h shown as 1:44), and the pages would show other figures
# than the same module built for x86-64. In SSE2 every operation rounds to its own type, so the 32-bit
# modules compute bit for bit what the others do. SSE2 asks for a Pentium 4, Athlon 64 or any later
# processor.
#
# The simulator calls a gauge with the 4-byte stack alignment of 32-bit Windows code; the compiler is told
# so, and aligns the stack itself where its SSE2 code needs 16 bytes.
set(GAUGE_I686_FLOAT_FLAGS "-msse2 -mfpmath=sse -mincoming-stack-boundary=2")
set(CMAKE_C_FLAGS_INIT "${GAUGE_I686_FLOAT_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${GAUGE_I686_FLOAT_FLAGS}")
