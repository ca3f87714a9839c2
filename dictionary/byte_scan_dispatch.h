#ifndef VORBIX_DICTIONARY_BYTE_SCAN_DISPATCH_H_
#define VORBIX_DICTIONARY_BYTE_SCAN_DISPATCH_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dictionary/byte_scan.h"

// x86 processors get vector scans: SSE2 where the compiler may count on it
// (every x86-64), AVX2 when the processor has it (with POPCNT and BMI1) at run
// time. Elsewhere (ARM, 32-bit x86 without SSE2) only the byte-wise scans are
// built.
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__)) && \
    defined(__SSE2__)
#define VORBIX_BYTE_SCAN_X86 1
#else
#define VORBIX_BYTE_SCAN_X86 0
#endif

namespace vorbix::internal {

// One way of doing the scans of byte_scan.h.
struct ByteScans {
  const char* name;
  const char* (*find_line_end)(const char* begin, const char* end);
  LineScan (*scan_lines)(const char* begin, const char* end, const char* prefix, std::size_t size);
  LineSkip (*skip_line_ends)(const char* begin, const char* end, std::uint64_t count);
};

// Byte by byte: runs anywhere.
const ByteScans& PortableScans();
#if VORBIX_BYTE_SCAN_X86
const ByteScans& Sse2Scans();
// Only for a processor that has AVX2, POPCNT and BMI1: byte_scan_avx2.cc is
// built for all three.
const ByteScans& Avx2Scans();
#endif

// What a processor reports of the instruction sets the vector scans are
// built for. SSE2 is not among them: every processor that runs an x86-64
// program has it.
struct CpuFeatures {
  bool avx2 = false;
  bool popcnt = false;
  bool bmi1 = false;
};

// This processor's features; all false where no vector scan is built.
CpuFeatures ThisProcessor();

// Every way a processor with `cpu` can run, the portable one first and the
// widest last.
std::vector<const ByteScans*> ScansFor(const CpuFeatures& cpu);

// ScansFor(ThisProcessor()).
std::vector<const ByteScans*> AvailableScans();

// The way byte_scan.h uses: the widest available, unless the environment
// variable VORBIX_SCAN names another one ("portable", "sse2", "avx2"), to
// compare them.
const ByteScans& ChosenScans();

}  // namespace vorbix::internal

#endif  // VORBIX_DICTIONARY_BYTE_SCAN_DISPATCH_H_
