// Replays a fuzz target without libFuzzer: every file of the seed corpus, then
// a fixed number of inputs made from those seeds by a mutator with a fixed
// seed, so each run of the suite tries the same inputs.
//   fuzz_<target> CORPUS_DIR [MUTATIONS]
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kMaxInputBytes = 12000;

// Bytes that mean something to one parser or another.
constexpr std::array<std::uint8_t, 24> kInterestingBytes = {
    '\r', '\n', '@', '"', '\\', '#', '.', '-', '+',  ' ',  '0',  '9',
    '<',  '>',  'L', 'T', 'P',  'N', 'O', 'M', 0x00, 0x07, 0x7F, 0xFF};

Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Mutator {
 public:
  explicit Mutator(const std::vector<Bytes>& seeds) : seeds_(seeds) {}

  Bytes next() {
    Bytes input = seeds_[below(seeds_.size())];
    const std::size_t steps = 1 + below(4);
    for (std::size_t i = 0; i < steps; ++i) mutate(input);
    if (input.size() > kMaxInputBytes) input.resize(kMaxInputBytes);
    return input;
  }

 private:
  std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random_() % n); }

  void mutate(Bytes& input) {
    const std::size_t at = below(input.size() + 1);
    switch (below(8)) {
      case 0:  // one bit flipped
        if (!input.empty()) input[below(input.size())] ^= static_cast<std::uint8_t>(1u << below(8));
        break;
      case 1:  // one byte replaced
        if (!input.empty()) input[below(input.size())] = static_cast<std::uint8_t>(below(256));
        break;
      case 2:  // a byte inserted
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at),
                     static_cast<std::uint8_t>(below(256)));
        break;
      case 3:  // a meaningful byte inserted
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at),
                     kInterestingBytes[below(kInterestingBytes.size())]);
        break;
      case 4: {  // a run erased
        const std::size_t count =
            std::min(input.size() - std::min(at, input.size()), below(16) + 1);
        input.erase(
            input.begin() + static_cast<std::ptrdiff_t>(std::min(at, input.size())),
            input.begin() + static_cast<std::ptrdiff_t>(std::min(at, input.size()) + count));
        break;
      }
      case 5: {  // a piece of another seed spliced in
        const Bytes& other = seeds_[below(seeds_.size())];
        if (other.empty()) break;
        const std::size_t from = below(other.size());
        const std::size_t count = 1 + below(other.size() - from);
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at),
                     other.begin() + static_cast<std::ptrdiff_t>(from),
                     other.begin() + static_cast<std::ptrdiff_t>(from + count));
        break;
      }
      case 6: {  // a run repeated many times: long lines and long strings
        if (input.empty()) break;
        const std::size_t from = below(input.size());
        const std::size_t count = 1 + below(std::min<std::size_t>(8, input.size() - from));
        const Bytes piece(input.begin() + static_cast<std::ptrdiff_t>(from),
                          input.begin() + static_cast<std::ptrdiff_t>(from + count));
        const std::size_t times = 1 + below(5000 / count);
        Bytes run;
        for (std::size_t i = 0; i < times; ++i) run.insert(run.end(), piece.begin(), piece.end());
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(from), run.begin(), run.end());
        break;
      }
      default:  // cut short
        input.resize(at);
        break;
    }
  }

  const std::vector<Bytes>& seeds_;
  std::mt19937_64 random_{20261222};
};

// The input being run, kept where a failing check's abort can save it.
const Bytes* currentInput = nullptr;
std::string failedInputPath;

extern "C" void saveFailedInput(int signalNumber) {
  if (currentInput != nullptr && !failedInputPath.empty()) {
    const int fd = ::open(failedInputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      if (::write(fd, currentInput->data(), currentInput->size()) >= 0) {
        static const char kSaved[] = "the failing input is saved as ";
        (void)!::write(2, kSaved, sizeof kSaved - 1);
        (void)!::write(2, failedInputPath.data(), failedInputPath.size());
        (void)!::write(2, "\n", 1);
      }
      ::close(fd);
    }
  }
  ::signal(signalNumber, SIG_DFL);
  ::raise(signalNumber);
}

void run(const Bytes& input) {
  currentInput = &input;
  LLVMFuzzerTestOneInput(input.data(), input.size());
  currentInput = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR [MUTATIONS]\n", argv[0]);
    return 2;
  }
  const long mutations = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 3000;

  // All seeds are read before the first input runs: a target may change the
  // working directory.
  std::vector<std::filesystem::path> paths;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1], error))
    if (entry.is_regular_file()) paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  if (error || paths.empty()) {
    std::fprintf(stderr, "no seed files in %s\n", argv[1]);
    return 2;
  }
  std::vector<Bytes> seeds;
  for (const auto& path : paths) seeds.push_back(readFile(path));
  failedInputPath = (std::filesystem::current_path(error) /
                     ("failed-input-" + std::filesystem::path(argv[0]).filename().string()))
                        .string();
  ::signal(SIGABRT, saveFailedInput);
  ::signal(SIGSEGV, saveFailedInput);

  for (std::size_t i = 0; i < seeds.size(); ++i) {
    run(seeds[i]);
  }
  Mutator mutator(seeds);
  for (long i = 0; i < mutations; ++i) {
    const Bytes input = mutator.next();
    run(input);
  }
  std::printf("%zu seeds and %ld mutated inputs passed\n", seeds.size(), mutations);
  return 0;
}
