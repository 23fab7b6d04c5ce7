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

// Each test runs with a fresh scratch directory of its own as the current
// directory (named after the prefix and the test); afterwards the old one is
// current again and the directory is removed.
class InOwnDirectory : public ::testing::Test {
 protected:
  explicit InOwnDirectory(std::string_view prefix) : prefix_(prefix) {}

  void SetUp() override {
    dir_.emplace(prefix_);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_->path());
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    dir_.reset();
  }

 private:
  std::string prefix_;
  std::optional<Scratch> dir_;
  std::filesystem::path old_;
};

}  // namespace support
