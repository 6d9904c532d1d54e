#pragma once
// What the benchmarks share: reading their command line, timing and the median of rounds, writing a file,
// and the report that counts the archive tool's errors.

#include "imgarchive/report.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::bench {

// One option of a benchmark's command line: a flag, or a word followed by its value.
struct CommandOption {
    std::string_view word;
    std::function<void(const char* value)> take; // given nullptr for a flag
    bool flag = false;
};

// Gives each argument after the program's name to its option; an unknown one, or a value missing at the
// end, throws std::invalid_argument with `usage`.
inline void readOptions(int argc, char** argv, const std::vector<CommandOption>& options,
                        const std::string& usage) {
    for (int i = 1; i < argc; ++i) {
        const auto option = std::ranges::find(options, std::string_view(argv[i]), &CommandOption::word);
        if (option == options.end() || (!option->flag && i + 1 >= argc)) {
            throw std::invalid_argument(usage);
        }
        option->take(option->flag ? nullptr : argv[++i]);
    }
}

// The options the benchmarks share.
inline CommandOption folderOption(std::filesystem::path& folder) {
    return {"--folder", [&folder](const char* value) { folder = value; }};
}
inline CommandOption countOption(std::string_view word, std::size_t& count, std::size_t least = 0) {
    return {word, [&count, least](const char* value) { count = std::max(least, std::stoul(value)); }};
}
inline CommandOption keepOption(bool& keep) {
    return {.word = "--keep", .take = [&keep](const char*) { keep = true; }, .flag = true};
}

// Reads the options and runs the benchmark; a wrong command line or a failure ends it with exit code 2 and
// the reason on stderr.
inline int runBenchmark(std::string_view name, int argc, char** argv,
                        const std::vector<CommandOption>& options, const std::string& usage,
                        const std::function<int()>& run) {
    try {
        readOptions(argc, argv, options, usage);
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(name.size()), name.data(), error.what());
        return 2;
    }
}

inline double secondsOf(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

// Shows the tool's errors on stderr and counts them; keeps the last line, which tells how a run ended.
class CountingReport final : public imgarchive::Report {
public:
    void line(std::string_view text) override {
        if (text.starts_with("Fehler")) {
            std::cerr << text << '\n';
            ++failures;
        }
        last = text;
    }
    std::size_t failures = 0;
    std::string last;
};

} // namespace velmora::bench
