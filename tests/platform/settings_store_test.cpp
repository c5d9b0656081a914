#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "platform/settings_store.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("party-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    file = dir / "settings.json";
  }
  void TearDown() override { fs::remove_all(dir); }
  void write(const std::string& text) {
    fs::create_directories(dir);
    std::ofstream(file) << text;
  }
  fs::path dir, file;
  Log log;
};

TEST_F(SettingsStoreTest, ValuesOutliveTheStoreAndUnwrittenKeysReadZero) {
  {
    SettingsStore s(file, log);
    EXPECT_EQ(s.get("sounds"), 0);
    s.set("sounds", 1);
    s.set("RateUs", -2147483647 - 1);
  }
  SettingsStore again(file, log);
  EXPECT_EQ(again.get("sounds"), 1);
  EXPECT_EQ(again.get("RateUs"), -2147483647 - 1);
  EXPECT_EQ(again.get("escbtn"), 0);
  EXPECT_FALSE(fs::exists(dir / "settings.json.new"));
  EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(SettingsStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  for (const char* damaged : {"{\"sounds\": 1", "[1, 2]", "{\"sounds\": \"on\"}", "{\"sounds\": 99999999999}"}) {
    SCOPED_TRACE(damaged);
    fs::remove_all(dir);
    write(damaged);
    Log log;
    SettingsStore s(file, log);
    EXPECT_EQ(s.get("sounds"), 0);
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(fs::exists(dir / "settings.json.damaged"));
    s.set("sounds", 1);
    SettingsStore again(file, log);
    EXPECT_EQ(again.get("sounds"), 1);
  }
}

TEST_F(SettingsStoreTest, AnInterruptedWriteLeavesTheOldContents) {
  {
    SettingsStore s(file, log);
    s.set("sounds", 1);
  }
  // A crash between writing the new file and the rename leaves a stray .new.
  std::ofstream(dir / "settings.json.new") << "{\"sou";
  SettingsStore s(file, log);
  EXPECT_EQ(s.get("sounds"), 1);
  EXPECT_EQ(log.errorCount(), 0u);
}

}  // namespace
