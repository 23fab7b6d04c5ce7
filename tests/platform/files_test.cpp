#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh directory of its own.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/varkon-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  static void write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string contents(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::vector<std::string> entries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_, previous_;
};

TEST_F(FilesTest, ReadsLinesOfEveryEnding) {
  const std::string longLine(platform::TextReader::kMaxLine + 10, 'x');
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\r\ntwo", {"one", "two"}},
      {"\r\n\r\nlast", {"", "", "last"}},
      {"\x84\x94\xF5\xFF\r\n", {"\x84\x94\xF5\xFF"}},
      {longLine + "\r\nnext\r\n", {std::string(platform::TextReader::kMaxLine, 'x'), "next"}},
      {"", {}},
      {std::string("a\0b\rc\r\n", 7), {std::string("a\0b\rc", 5)}},  // kept as bytes
      {std::string(1'000'000, '\xDB'), {std::string(platform::TextReader::kMaxLine, '\xDB')}},
      {std::string(platform::TextReader::kMaxLine, 'z') + "\r\n\r\n",
       {std::string(platform::TextReader::kMaxLine, 'z'), ""}},
  };
  for (const Case& c : cases) {
    write("lines.txt", c.bytes);
    std::vector<std::string> lines{"stale"};
    ASSERT_TRUE(platform::readAllLines("lines.txt", lines));
    EXPECT_EQ(lines, c.lines) << c.bytes.substr(0, 20);
  }
}

TEST_F(FilesTest, ReaderReportsTheEnd) {
  write("a.txt", "x\r\ny");
  platform::TextReader reader;
  ASSERT_TRUE(reader.open("a.txt"));
  std::string line;
  EXPECT_FALSE(reader.atEnd());
  EXPECT_TRUE(reader.readLine(line));
  EXPECT_TRUE(reader.readLine(line));
  EXPECT_EQ(line, "y");
  EXPECT_TRUE(reader.atEnd());
  EXPECT_FALSE(reader.readLine(line));
}

TEST_F(FilesTest, NameInOtherLetterCaseIsFound) {
  write("OHJEET.TXT", "TARNO1\r\n");
  std::vector<std::string> lines;
  EXPECT_TRUE(platform::fileExists("ohjeet.txt"));
  ASSERT_TRUE(platform::readAllLines("ohjeet.txt", lines));
  EXPECT_EQ(lines, std::vector<std::string>{"TARNO1"});
  EXPECT_TRUE(platform::appendLine("ohjeet.txt", "more"));  // appends to the same file
  EXPECT_EQ(contents("OHJEET.TXT"), "TARNO1\r\nmore\r\n");
  EXPECT_FALSE(platform::fileExists("ohjeet.tx"));
}

TEST_F(FilesTest, OnlyPlainNamesInTheCurrentDirectory) {
  fs::create_directory("sub");
  write("sub/x.txt", "secret\r\n");
  std::vector<std::string> lines;
  for (const char* name : {"sub/x.txt", "./sub/x.txt", "/etc/passwd", "", ".", "..", "sub"}) {
    EXPECT_FALSE(platform::readAllLines(name, lines)) << name;
    EXPECT_FALSE(platform::fileExists(name)) << name;
  }
  EXPECT_FALSE(platform::appendLine("sub/x.txt", "no"));
  EXPECT_FALSE(platform::replaceFile("sub/x.txt", {"no"}));
  EXPECT_FALSE(platform::createEmpty("../y.txt"));
  EXPECT_EQ(contents("sub/x.txt"), "secret\r\n");
}

TEST_F(FilesTest, CreateEmptyNeverTruncates) {
  EXPECT_TRUE(platform::createEmpty("rek.lst"));
  EXPECT_EQ(fs::file_size("rek.lst"), 0u);
  EXPECT_TRUE(platform::appendLine("rek.lst", "TAR1 \x84"));
  EXPECT_TRUE(platform::appendLine("rek.lst", ""));
  EXPECT_TRUE(platform::createEmpty("rek.lst"));
  EXPECT_EQ(contents("rek.lst"), "TAR1 \x84\r\n\r\n");
}

TEST_F(FilesTest, ReplaceWritesEveryLineAndKeepsTheMode) {
  write("tarenk2.lst", "old\r\n");
  ::chmod("tarenk2.lst", 0640);
  ASSERT_TRUE(platform::replaceFile("tarenk2.lst", {"Matti", "120", ""}));
  EXPECT_EQ(contents("tarenk2.lst"), "Matti\r\n120\r\n\r\n");
  struct stat st {};
  ASSERT_EQ(::stat("tarenk2.lst", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(entries(), std::vector<std::string>{"tarenk2.lst"});  // no temporary file left
  ASSERT_TRUE(platform::replaceFile("new.lst", {"x"}));
  EXPECT_EQ(contents("new.lst"), "x\r\n");
}

TEST_F(FilesTest, FailedReplaceLeavesTheOldFileWhole) {
  write("tarenk3.lst", "keep\r\nthis\r\n");
  // The disk fills up: writes past 64 bytes fail with EFBIG (root cannot
  // get round this limit, unlike a read-only directory).
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit tiny = saved;
  tiny.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const bool replaced = platform::replaceFile("tarenk3.lst", {std::string(500, 'y')});
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(contents("tarenk3.lst"), "keep\r\nthis\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"tarenk3.lst"});

  // A directory in the place of the file: nothing to replace.
  fs::create_directory("dir.lst");
  EXPECT_FALSE(platform::replaceFile("dir.lst", {"x"}));
  EXPECT_TRUE(fs::is_directory("dir.lst"));
  EXPECT_EQ(entries(), (std::vector<std::string>{"dir.lst", "tarenk3.lst"}));
}

TEST_F(FilesTest, AReplaceRemovesWhatAKilledReplaceOfTheSameFileLeft) {
  // A replace killed half way leaves its temporary file: its process has
  // ended (a child that has been waited for), or it is this very process.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const std::string ended = ".rek.lst.tmp" + std::to_string(child) + "-0";
  const std::string mine = ".rek.lst.tmp" + std::to_string(::getpid()) + "-3";
  write(ended, "half");
  write(mine, "half of another");
  // What is not such a file stays: another file's temporary, a name of the
  // user's, and the temporary of a replace under way in a running process
  // (process 1 started before the file was written).
  const std::string other = ".tarenk1.lst.tmp" + std::to_string(child) + "-0";
  write(other, "x");
  write(".rek.lst.tmpnotes", "y");
  write(".rek.lst.tmp1-0", "z");
  write("rek.lst", "old\r\n");
  ASSERT_TRUE(platform::replaceFile("rek.lst", {"new"}));
  EXPECT_EQ(contents("rek.lst"), "new\r\n");
  EXPECT_EQ(entries(),
            (std::vector<std::string>{".rek.lst.tmp1-0", ".rek.lst.tmpnotes", other, "rek.lst"}));
  // A process number given to a process that started after the file was
  // last written: the file is not that process's, and goes.
  const std::string reused = ".rek.lst.tmp1-1";
  write(reused, "old");
  const fs::file_time_type longAgo =
      fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 60);
  fs::last_write_time(reused, longAgo);
  ASSERT_TRUE(platform::replaceFile("rek.lst", {"newer"}));
  EXPECT_FALSE(fs::exists(reused));
  EXPECT_TRUE(fs::exists(".rek.lst.tmp1-0"));
}

}  // namespace
