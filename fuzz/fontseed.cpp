// Writes the built-in font as a font file: the seed of the font file target, made at build time
// rather than kept as a binary in the sources.
#include "builtinfont.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_fontseed FILE\n");
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr)
        return 1;
    const auto& bytes = BuiltInFont::bytes();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
