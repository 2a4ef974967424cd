// make-books: writes a deterministic pair of sample book files, "velmoras.vlm" (book 1) and
// "velmora2.vlm" (book 2), for trying out and measuring the browser.
//
//   make-books <output-dir> [--lines N]

#include "LineFormat.h"
#include "PageLayout.h"
#include "Random.h"
#include "Register.h"
#include "Transcription.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace birth::sample;

constexpr int kSampleLines = 3500;
constexpr int kMaxLines = 1'000'000;
constexpr std::uint64_t kSeed = 0x5EED'1871'1899'0001ULL;
constexpr int kBook1Percent = 55;

struct Options {
    std::filesystem::path outputDir;
    int lines = kSampleLines;
};

std::optional<int> parseCount(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 2 || value > kMaxLines)
        return std::nullopt;
    return value;
}

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    bool haveDir = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lines" && i + 1 < argc) {
            const auto count = parseCount(argv[++i]);
            if (!count)
                return std::nullopt;
            options.lines = *count;
        } else if (!haveDir && !arg.starts_with("-")) {
            options.outputDir = arg;
            haveDir = true;
        } else {
            return std::nullopt;
        }
    }
    return haveDir ? std::optional(options) : std::nullopt;
}

bool writeBook(const std::filesystem::path& path, Transcriber& transcriber, int first, int end)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (int index = first; index < end && file; ++index)
        file << bookLine(transcriber.fields(index));
    file.close();
    if (!file)
        std::cerr << "make-books: cannot write " << path.string() << '\n';
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: make-books <output-dir> [--lines N]   (N from 2 to " << kMaxLines << ", default "
                  << kSampleLines << ")\n";
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(options->outputDir, error);

    Random random(kSeed);
    const Register reg = makeRegister(random, options->lines);
    const int book1Lines = (options->lines * kBook1Percent + 50) / 100;

    std::vector<Position> positions = layOutBook(random, 1, book1Lines);
    const std::vector<Position> book2 = layOutBook(random, 2, options->lines - book1Lines);
    positions.insert(positions.end(), book2.begin(), book2.end());

    Transcriber transcriber(reg, positions, random);
    const bool written =
        writeBook(options->outputDir / "velmoras.vlm", transcriber, 0, book1Lines) &&
        writeBook(options->outputDir / "velmora2.vlm", transcriber, book1Lines, options->lines);
    return written ? 0 : 1;
}
