// Reading one file's title, artist and album: the time a list waits for a row's tags, for a
// tagged MP3 of a minute and a tagged WMA of a minute, from the page cache. Files are made with
// ffmpeg at start, in a temporary folder removed at exit.
//
//   build/release/bench/tags_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tags/tag_reader.h"

namespace {

class BenchFiles {
public:
    BenchFiles() {
        dir_ = std::filesystem::temp_directory_path() / ("tandril-tags-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        const std::string tags = " -metadata title='Harbour Lights' -metadata artist='Nova Drift' -metadata album='Tide Tables' ";
        const std::string tone = "-f lavfi -i sine=frequency=440:duration=60 ";
        mp3_ = (dir_ / "minute.mp3").string();
        wma_ = (dir_ / "minute.wma").string();
        Run("ffmpeg -nostdin -loglevel error -y " + tone + "-c:a libmp3lame -b:a 320k" + tags + "'" + mp3_ + "'");
        Run("ffmpeg -nostdin -loglevel error -y " + tone + "-c:a wmav2 -b:a 128k" + tags + "'" + wma_ + "'");
    }
    ~BenchFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::string& mp3() const { return mp3_; }
    const std::string& wma() const { return wma_; }

private:
    static void Run(const std::string& command) {
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "tags_bench: failed: %s\n", command.c_str());
            std::exit(1);
        }
    }
    std::filesystem::path dir_;
    std::string mp3_, wma_;
};

const BenchFiles& Files() {
    static const BenchFiles files;
    return files;
}

void BM_ReadTagsMp3(benchmark::State& state) {
    const std::string& path = Files().mp3();
    for (auto _ : state) benchmark::DoNotOptimize(tandril::tags::ReadTrackTags(path));
}
BENCHMARK(BM_ReadTagsMp3)->Unit(benchmark::kMicrosecond);

void BM_ReadTagsWma(benchmark::State& state) {
    const std::string& path = Files().wma();
    for (auto _ : state) benchmark::DoNotOptimize(tandril::tags::ReadTrackTags(path));
}
BENCHMARK(BM_ReadTagsWma)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
