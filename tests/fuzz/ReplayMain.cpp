// Stands in for libFuzzer in ordinary builds: runs the target on each file of a folder, whole, cut
// short and with a few bytes changed. The changes are the same in every run.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr int kVariants = 100;

void replay(const std::vector<uint8_t>& seed)
{
    LLVMFuzzerTestOneInput(seed.data(), seed.size());
    std::minstd_rand random(1);
    for (int variant = 0; variant < kVariants && !seed.empty(); ++variant) {
        const std::vector<uint8_t> cut(seed.begin(), seed.begin() + seed.size() * variant / kVariants);
        LLVMFuzzerTestOneInput(cut.data(), cut.size());

        std::vector<uint8_t> changed = seed;
        for (int i = 0; i <= variant % 3; ++i)
            changed[random() % changed.size()] = static_cast<uint8_t>(random());
        LLVMFuzzerTestOneInput(changed.data(), changed.size());
    }
}

} // namespace

int main(int argc, char** argv)
{
    int seeds = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            std::cout << entry.path().filename().string() << std::endl;
            std::ifstream file(entry.path(), std::ios::binary);
            replay(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}));
            ++seeds;
        }
    }
    return seeds > 0 ? 0 : 1;
}
