// Fresh directories for tests of programs that write where they are started,
// so their files never meet another test's.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace support {

// Makes a fresh, empty directory current for its lifetime; afterwards the old
// one is current again and the directory is removed.
class InDirectory {
 public:
  explicit InDirectory(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~InDirectory() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path old_;
};

// A fresh directory under the temporary directory, named after the prefix and
// this process.
inline std::filesystem::path freshDirectoryName(std::string_view prefix) {
  return std::filesystem::temp_directory_path() /
         (std::string(prefix) + std::to_string(::getpid()));
}

// A fixture whose every test runs in a directory of its own, named after the test.
class InOwnDirectory : public ::testing::Test {
 protected:
  explicit InOwnDirectory(std::string_view prefix) : prefix_(prefix) {}

  void SetUp() override {
    dir_.emplace(freshDirectoryName(prefix_).string() + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { dir_.reset(); }

 private:
  std::string prefix_;
  std::optional<InDirectory> dir_;
};

}  // namespace support
