#pragma once

// Block passes whose loops vectorise also get an AVX2 build, chosen when the library loads on
// processors that have it. The serial loop gains from three-operand instructions too, and from
// AVX-512's 32 registers, which keep all its state out of memory; its four-lane operations reach
// registers 16 to 31 only with the VL extension, so that build takes the x86-64-v4 level. None of them fuses a
// multiply and an add, so the arithmetic per element is the same in every build.
// Clang wants the attribute on the first declaration, which is in the header; its builds (the
// sanitizer and fuzz builds) take the single default version.
#if defined(__GNUC__) && ! defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define OVALMIST_WIDE_VECTOR_PASS __attribute__ ((target_clones ("avx2", "default")))
#define OVALMIST_SERIAL_LOOP __attribute__ ((target_clones ("arch=x86-64-v4", "avx2", "default")))
#else
#define OVALMIST_WIDE_VECTOR_PASS
#define OVALMIST_SERIAL_LOOP
#endif

// The sources that use these are compiled with -ffp-contract=off (see CMakeLists.txt), so no build
// fuses a multiply and an add that the others round separately.
