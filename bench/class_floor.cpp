// The least any analysis of a UTF-16 file can cost: read the file once and
// classify every code unit. bench/compare.sh times this program as the floor
// against which the whole lexorin-cli process is measured.
//
// Usage: lexorin-class-floor FILE   (UTF-16LE with the mark FF FE)
// Prints the number of code units of each class and a checksum, so the work
// cannot be optimised away and two runs can be compared.
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "analysis/char_class.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lexorin-class-floor FILE\n");
    return 2;
  }
  std::FILE* f = std::fopen(argv[1], "rb");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  std::array<std::uint64_t, 16> counts{};
  std::uint64_t checksum = 0;
  std::vector<unsigned char> buffer(1 << 16);
  bool bFirst = true;
  std::size_t nRead;
  while ((nRead = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
    std::size_t i = 0;
    if (bFirst) {
      if (nRead < 2 || buffer[0] != 0xFF || buffer[1] != 0xFE) {
        std::fprintf(stderr, "%s: not UTF-16LE with the mark FF FE\n", argv[1]);
        std::fclose(f);
        return 1;
      }
      i = 2;
      bFirst = false;
    }
    // The buffer size is even and only the last read can be short, so code
    // units never straddle two reads; a final odd byte is ignored.
    for (; i + 1 < nRead; i += 2) {
      const char16_t u = static_cast<char16_t>(buffer[i] | (buffer[i + 1] << 8));
      const int c = lexorin::ClassOf(u);
      ++counts[static_cast<std::size_t>(c)];
      checksum = checksum * 31 + static_cast<std::uint64_t>(c);
    }
  }
  const bool bError = std::ferror(f) != 0;
  std::fclose(f);
  if (bError) {
    std::perror(argv[1]);
    return 1;
  }
  std::uint64_t total = 0;
  for (int c = 0; c <= lexorin::CC_KANJI; ++c) {
    std::printf("class %2d: %llu\n", c, static_cast<unsigned long long>(counts[c]));
    total += counts[c];
  }
  std::printf("code units: %llu\nchecksum: %016llx\n", static_cast<unsigned long long>(total),
              static_cast<unsigned long long>(checksum));
  return 0;
}
