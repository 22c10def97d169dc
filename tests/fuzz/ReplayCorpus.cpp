// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for libFuzzer's main where there is none: runs every file named,
// or every file in every folder named, through the fuzz target once.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fs = std::filesystem;

namespace {

void Replay(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    // A buffer of exactly the input's size, so the sanitizers see any read past its end.
    const std::vector<uint8_t> input((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const fs::path named = argv[i];
        if (fs::is_directory(named)) {
            for (const auto &entry : fs::directory_iterator(named))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else {
            files.push_back(named);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: %s <input file or corpus folder>...\n", argv[0]);
        return 2;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path &file : files) {
        std::printf("%s\n", file.c_str());
        std::fflush(stdout);
        Replay(file);
    }
    std::printf("%zu inputs replayed\n", files.size());
    return 0;
}
