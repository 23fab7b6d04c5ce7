// A fixture for tests of code that reads and writes files where it is started,
// so their files never meet another test's.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/replay_run.h"

namespace support {

// Makes a directory current for its lifetime; afterwards the old one is
// current again.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& dir)
      : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~CurrentDirectory() { std::filesystem::current_path(old_); }
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  std::filesystem::path old_;
};

// Each test runs with a fresh scratch directory of its own as the current
// directory (named after the prefix and the test); afterwards the old one is
// current again and the directory is removed.
class InOwnDirectory : public ::testing::Test {
 protected:
  explicit InOwnDirectory(std::string_view prefix) : prefix_(prefix) {}

  void SetUp() override {
    dir_.emplace(prefix_);
    current_.emplace(dir_->path());
  }
  void TearDown() override {
    current_.reset();
    dir_.reset();
  }

 private:
  std::string prefix_;
  std::optional<Scratch> dir_;
  std::optional<CurrentDirectory> current_;
};

}  // namespace support
