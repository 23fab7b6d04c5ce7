// cpu_of: the processor time a program takes from its exec to its exit.
//
//   cpu_of RUNS PROGRAM [ARGUMENTS...]
//
// Runs the program RUNS times, one after the other, its output going to
// /dev/null, and prints "cpu_ms N": the mean processor time (user and
// system, of the program and anything it starts) of one run, from the
// children's resource usage. Built and run by tools/bench.sh.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: cpu_of RUNS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  int failures = 0;
  for (int i = 0; i < runs; ++i) {
    const pid_t child = fork();
    if (child == 0) {
      const int sink = open("/dev/null", O_WRONLY);
      dup2(sink, 1);
      dup2(sink, 2);
      execv(argv[2], argv + 2);
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) ++failures;
  }
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const double micros = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  std::printf("cpu_ms %.3f\n", runs > 0 ? micros / runs / 1000.0 : 0.0);
  return failures == 0 ? 0 : 1;
}
