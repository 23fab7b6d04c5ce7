// A test fixture whose every test runs in a fresh directory of its own (named
// after the test), made current for the test and removed afterwards, so the
// files a program writes where it is started never meet another test's.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

class InOwnDirectory : public ::testing::Test {
 protected:
  explicit InOwnDirectory(std::string_view prefix) : prefix_(prefix) {}

  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           (prefix_ + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::string prefix_;
  std::filesystem::path dir_;
  std::filesystem::path old_;
};

}  // namespace support
