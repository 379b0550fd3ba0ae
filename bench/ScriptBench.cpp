// Reading and writing a script of a million frames, each beside the plain file operation on the
// same bytes: "vs_plain" is the script operation's time over the plain one's. Also its size, as
// the window counts it and follows its edits, and its split into parts.
//
// The files go to $GQ_BENCH_DIR, else $TMPDIR, else /tmp.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "script/ConsoleLimit.h"
#include "script/ScriptName.h"
#include "script/ScriptReader.h"
#include "script/ScriptSize.h"
#include "script/ScriptWriter.h"

using namespace gq;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int FrameCount = 1000000;

std::string BenchDir() {
  for (const char* var : {"GQ_BENCH_DIR", "TMPDIR"})
    if (const char* dir = std::getenv(var); dir && *dir) return dir;
  return "/tmp";
}

// Names of a few colours and lengths, and delays the editor would give.
// A name as the reader stores it.
std::string Normal(std::string_view text) {
  char out[MaxNameBytes];
  return std::string(out, ScriptName(text, out).Size);
}

const TFrameList& Frames() {
  static const TFrameList frames = [] {
    TFrameList list;
    std::mt19937 random(42);
    const char* const words[] = {"Glimmer", "quill", "^1Player^7One", "x", "^3the ^4fastest^7!"};
    for (int i = 0; i < FrameCount; ++i) {
      std::string name = "^" + std::to_string(random() % 10) + words[random() % 5];
      name += std::to_string(i);
      list.Append({static_cast<int>(20 + random() % 500), Normal(name)});
    }
    return list;
  }();
  return frames;
}

// The script as Save writes it, one command a line.
const std::string& LinesFile() {
  static const std::string path = [] {
    const std::string p = BenchDir() + "/gq-bench-lines.cfg";
    std::ofstream(p, std::ios::binary) << WriteScript(Frames(), 125);
    return p;
  }();
  return path;
}

// The same commands on a single line.
const std::string& OneLineFile() {
  static const std::string path = [] {
    std::string script = WriteScript(Frames(), 125), line;
    line.reserve(script.size());
    for (std::size_t i = 0; i < script.size(); ++i) {
      if (script[i] == '\r' && i + 1 < script.size() && script[i + 1] == '\n') {
        line += ';';
        ++i;
      } else {
        line += script[i];
      }
    }
    line.back() = '\n';
    const std::string p = BenchDir() + "/gq-bench-one-line.cfg";
    std::ofstream(p, std::ios::binary) << line;
    return p;
  }();
  return path;
}

std::size_t PlainRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  const off_t size = ::lseek(fd, 0, SEEK_END);
  ::lseek(fd, 0, SEEK_SET);
  auto buffer = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
  std::size_t got = 0;
  for (ssize_t n; (n = ::read(fd, buffer.get() + got, static_cast<std::size_t>(size) - got)) > 0;)
    got += static_cast<std::size_t>(n);
  ::close(fd);
  benchmark::DoNotOptimize(buffer.get());
  return got;
}

void PlainWrite(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::size_t done = 0;
  for (ssize_t n;
       done < bytes.size() && (n = ::write(fd, bytes.data() + done, bytes.size() - done)) > 0;)
    done += static_cast<std::size_t>(n);
  ::fsync(fd);
  ::close(fd);
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void Report(benchmark::State& state, std::size_t bytes, double seconds, double plainSeconds) {
  const double iterations = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["plain_MB/s"] = static_cast<double>(bytes) * iterations / plainSeconds / 1e6;
  state.counters["vs_plain"] = seconds / plainSeconds;
}

void BM_Load(benchmark::State& state, const std::string& (*file)()) {
  const std::string& path = file();
  std::size_t bytes = PlainRead(path);  // warms the page cache for both
  double seconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    bytes = PlainRead(path);
    const auto t1 = Clock::now();
    const TReadResult result = LoadScript(path, TReadOptions{});
    const auto t2 = Clock::now();
    if (result.Frames.CfgCount() != FrameCount) state.SkipWithError("frames lost");
    plainSeconds += Seconds(t1 - t0);
    seconds += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t2 - t1));
  }
  Report(state, bytes, seconds, plainSeconds);
}

void BM_Save(benchmark::State& state) {
  const std::string path = BenchDir() + "/gq-bench-save.cfg";
  const std::string plainPath = BenchDir() + "/gq-bench-plain.cfg";
  const std::string bytes = WriteScript(Frames(), 125);
  double seconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    PlainWrite(plainPath, bytes);
    const auto t1 = Clock::now();
    SaveScript(path, Frames(), 125);
    const auto t2 = Clock::now();
    plainSeconds += Seconds(t1 - t0);
    seconds += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t2 - t1));
  }
  Report(state, bytes.size(), seconds, plainSeconds);
  std::filesystem::remove(path);
  std::filesystem::remove(plainPath);
}

// The bytes alone, without the file: what the writer itself costs.
void BM_WriteScriptInMemory(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string script = WriteScript(Frames(), 125);
    bytes = script.size();
    benchmark::DoNotOptimize(script.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}

// The size of a million frames' script counted whole, as a load makes the window count it.
void BM_ScriptSizeCount(benchmark::State& state) {
  TScriptSize size;
  for (auto _ : state) {
    size.Reset(Frames());
    benchmark::DoNotOptimize(size.Bytes(125));
  }
}

// One frame added before a million and taken away again, as the window follows an Add and its
// Undo: each should cost about a copy of the list's per-frame sizes, not a count of the script.
void BM_ScriptSizeEdit(benchmark::State& state) {
  TFrameList frames = Frames();
  TScriptSize size;
  size.Reset(frames);
  for (auto _ : state) {
    frames.Insert(0, 100, "^1Glimmer");
    size.Inserted(frames, 0, 1);
    benchmark::DoNotOptimize(size.Bytes(125));
    frames.Remove(0, 1);
    size.Removed(0, 1);
    benchmark::DoNotOptimize(size.Bytes(125));
  }
}

// A million frames split into the parts of a classic console's buffer, as Save in parts does
// before it writes them.
void BM_SplitScript(benchmark::State& state) {
  const TPartNames names(BenchDir() + "/split.cfg");
  std::size_t parts = 0;
  for (auto _ : state) {
    parts = SplitScript(Frames(), 125, PartBytes(ClassicConsoleBuffer), names).size();
    benchmark::DoNotOptimize(parts);
  }
  state.counters["parts"] = static_cast<double>(parts);
}

// The first `frames` frames written with `lineEnd` after every line.
std::string WithLineEnds(int frames, const char* lineEnd) {
  TFrameList list;
  for (int i = 0; i < frames; ++i) list.Append(Frames().Cfg(i));
  const std::string script = WriteScript(list, 125);
  std::string out;
  out.reserve(script.size());
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '\r' && i + 1 < script.size() && script[i + 1] == '\n') {
      out += lineEnd;
      ++i;
    } else {
      out += script[i];
    }
  }
  return out;
}

// Reading from memory with each line end at two sizes: "per_frame" stays level from the
// smaller to the larger size unless some line end makes reading quadratic.
void BM_ReadLineEnds(benchmark::State& state, const char* lineEnd) {
  const int frames = static_cast<int>(state.range(0));
  const std::string script = WithLineEnds(frames, lineEnd);
  for (auto _ : state) {
    const TReadResult result = ReadScript(script, TReadOptions{});
    if (result.Frames.CfgCount() != frames) state.SkipWithError("frames lost");
    benchmark::DoNotOptimize(result.Frames.CfgCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(script.size()) * state.iterations());
  state.counters["per_frame"] = benchmark::Counter(
      static_cast<double>(frames),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same comparisons in this thread's CPU time (system time included): on a shared, loaded
// machine the wall clock mostly measures the other processes.
double ThreadCpuSeconds() {
  timespec ts{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void ReportCpu(benchmark::State& state, double seconds, double plainSeconds) {
  state.counters["cpu_ms"] = seconds * 1e3 / static_cast<double>(state.iterations());
  state.counters["plain_cpu_ms"] = plainSeconds * 1e3 / static_cast<double>(state.iterations());
  state.counters["cpu_vs_plain"] = seconds / plainSeconds;
}

// A plain read into memory fresh from the system, as any program reading a file whole gets it.
// (A buffer from the allocator may be pages an earlier read already touched, which makes the
// plain read look many times faster than it is from one run to the next.)
std::size_t FreshPlainRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  const auto size = static_cast<std::size_t>(::lseek(fd, 0, SEEK_END));
  ::lseek(fd, 0, SEEK_SET);
  void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  auto* buffer = static_cast<char*>(memory);
  std::size_t got = 0;
  for (ssize_t n; (n = ::read(fd, buffer + got, size - got)) > 0;)
    got += static_cast<std::size_t>(n);
  ::close(fd);
  benchmark::DoNotOptimize(buffer);
  ::munmap(memory, size);
  return got;
}

void BM_LoadCpu(benchmark::State& state, const std::string& (*file)()) {
  const std::string& path = file();
  FreshPlainRead(path);  // warms the page cache for both
  double seconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    const double t0 = ThreadCpuSeconds();
    FreshPlainRead(path);
    const double t1 = ThreadCpuSeconds();
    const TReadResult result = LoadScript(path, TReadOptions{});
    const double t2 = ThreadCpuSeconds();
    if (result.Frames.CfgCount() != FrameCount) state.SkipWithError("frames lost");
    plainSeconds += t1 - t0;
    seconds += t2 - t1;
  }
  ReportCpu(state, seconds, plainSeconds);
}

void BM_SaveCpu(benchmark::State& state) {
  const std::string path = BenchDir() + "/gq-bench-save-cpu.cfg";
  const std::string plainPath = BenchDir() + "/gq-bench-plain-cpu.cfg";
  const std::string bytes = WriteScript(Frames(), 125);
  double seconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    const double t0 = ThreadCpuSeconds();
    PlainWrite(plainPath, bytes);
    const double t1 = ThreadCpuSeconds();
    SaveScript(path, Frames(), 125);
    const double t2 = ThreadCpuSeconds();
    plainSeconds += t1 - t0;
    seconds += t2 - t1;
  }
  ReportCpu(state, seconds, plainSeconds);
  std::filesystem::remove(path);
  std::filesystem::remove(plainPath);
}

}  // namespace

BENCHMARK_CAPTURE(BM_ReadLineEnds, crlf, "\r\n")
    ->Arg(100000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLineEnds, lf, "\n")
    ->Arg(100000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLineEnds, cr_only, "\r")
    ->Arg(100000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCpu, one_command_a_line, LinesFile)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCpu, all_on_one_line, OneLineFile)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCpu)->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_Load, one_command_a_line, LinesFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, all_on_one_line, OneLineFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteScriptInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptSizeCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptSizeEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplitScript)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(LinesFile());
  std::filesystem::remove(OneLineFile());
  return 0;
}
