#pragma once
// A folder of the test's own below the system's temporary folder, for tests
// of the files the game keeps in its data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testing_support {

// A folder of the test's own below the system's temporary folder, empty.
inline std::filesystem::path scratchFolder(const std::string& kind) {
  const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("party-" + kind + "-" + std::to_string(run.random_seed()) + "-" + run.current_test_info()->test_suite_name() +
       "-" + run.current_test_info()->name());
  std::filesystem::remove_all(dir);
  return dir;
}

}  // namespace testing_support
