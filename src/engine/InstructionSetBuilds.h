#pragma once

// Block passes whose loops vectorise, and the serial loop, also get AVX2 and AVX-512 (x86-64-v4)
// builds, chosen when the library loads on processors that have them. The passes gain wider
// vectors; the serial loop gains three-operand instructions and, through AVX-512's VL extension,
// registers 16 to 31 for its four-lane state, which then stays out of memory. None of them fuses a
// multiply and an add, so the arithmetic per element is the same in every build.
// Clang wants the attribute on the first declaration, which is in the header; its builds (the
// sanitizer and fuzz builds) take the single default version.
#if defined(__GNUC__) && ! defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define OVALMIST_WIDE_VECTOR_PASS __attribute__ ((target_clones ("arch=x86-64-v4", "avx2", "default")))
#define OVALMIST_SERIAL_LOOP __attribute__ ((target_clones ("arch=x86-64-v4", "avx2", "default")))
#else
#define OVALMIST_WIDE_VECTOR_PASS
#define OVALMIST_SERIAL_LOOP
#endif

// The sources whose float arithmetic uses these are compiled with -ffp-contract=off (see
// CMakeLists.txt), so no build fuses a multiply and an add that the others round separately.
