#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/data_folder.h"
#include "platform/log.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("party-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
  // Nothing but the settings and the writers' lock stays in the folder.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"settings.json", "settings.json.lock"}));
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

// Damaged while the game runs (by hand, or by another program): the next
// write sets it aside and writes this game's settings in its place.
TEST_F(SettingsStoreTest, AFileDamagedWhileTheGameRunsIsSetAsideByTheNextWrite) {
  SettingsStore s(file, log);
  s.set("RateUs", 1);
  write("{\"sounds\": 0, \"RateUs\"");
  s.set("sounds", 1);
  EXPECT_EQ(log.errorCount(), 1u);
  EXPECT_TRUE(fs::exists(dir / "settings.json.damaged"));
  Log again;
  SettingsStore after(file, again);
  EXPECT_EQ(after.values(), (SettingsStore::Values{{"RateUs", 1}, {"sounds", 1}}));
  EXPECT_EQ(again.errorCount(), 0u);
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A rated game stays rated though another value went bad; and every damaged
// file stays for a look under a name of its own.
TEST_F(SettingsStoreTest, AValueOfTheWrongTypeCostsOnlyThatKeyAndEachDamagedCopyKeepsItsOwnName) {
  const std::string firstDamage = R"({"RateUs": 1, "sounds": "on", "escbtn": 1.5, "other": 7})";
  write(firstDamage);
  {
    Log log;
    SettingsStore s(file, log);
    EXPECT_EQ(s.get("RateUs"), 1);
    EXPECT_EQ(s.get("other"), 7);
    EXPECT_FALSE(s.has("sounds"));
    EXPECT_FALSE(s.has("escbtn"));
    ASSERT_EQ(log.errorCount(), 1u);
    EXPECT_NE(log.lines()[0].text.find("'escbtn', 'sounds' are not whole numbers of 32 bits"), std::string::npos)
        << log.lines()[0].text;
  }
  {
    Log log;  // written back whole at once: the next start has nothing to say
    SettingsStore again(file, log);
    EXPECT_EQ(again.get("RateUs"), 1);
    EXPECT_EQ(log.errorCount(), 0u);
  }
  const std::string secondDamage = "{\"sounds\": 1", thirdDamage = "[1]";
  for (const std::string& text : {secondDamage, thirdDamage}) {
    write(text);
    Log log;
    SettingsStore s(file, log);
    EXPECT_EQ(log.errorCount(), 1u);
  }
  EXPECT_EQ(readFile(dir / "settings.json.damaged"), firstDamage);
  EXPECT_EQ(readFile(dir / "settings.json.damaged-2"), secondDamage);
  EXPECT_EQ(readFile(dir / "settings.json.damaged-3"), thirdDamage);
}

TEST_F(SettingsStoreTest, AnInterruptedWriteLeavesTheOldContents) {
  {
    SettingsStore s(file, log);
    s.set("sounds", 1);
  }
  // A crash between writing the new file and the rename leaves a stray
  // temporary file; the next start clears it away.
  std::ofstream(dir / "settings.json.newK3xq9A") << "{\"sou";
  SettingsStore s(file, log);
  EXPECT_EQ(s.get("sounds"), 1);
  EXPECT_EQ(log.errorCount(), 0u);
  EXPECT_FALSE(fs::exists(dir / "settings.json.newK3xq9A"));
}

// Two games on one data folder, both started before either writes: one
// rates, the other mutes; each write changes only its own key, so both stay,
// and each game takes in what the other wrote. A key set to what this game
// last saw still goes to the file when the other game changed it since.
TEST_F(SettingsStoreTest, TwoGamesOnOneFolderKeepEachOthersKeys) {
  fs::create_directories(dir);
  Log logA, logB;
  SettingsStore a(file, logA), b(file, logB);
  a.set("sounds", 1);
  a.set("RateUs", 1);
  b.set("sounds", 0);
  EXPECT_EQ(b.get("RateUs"), 1);
  a.set("sounds", 1);  // a still holds 1 from before b muted
  b.set("escbtn", 1);
  Log log;
  SettingsStore after(file, log);
  EXPECT_EQ(after.values(), (SettingsStore::Values{{"RateUs", 1}, {"escbtn", 1}, {"sounds", 1}}));
  EXPECT_EQ(logA.errorCount() + logB.errorCount() + log.errorCount(), 0u);
}

// Two browser tabs: each has a data folder of its own, copied from the one
// the browser keeps; through the shared copy they merge as two games on one
// folder do, and a tab opened later starts from what both wrote.
TEST_F(SettingsStoreTest, TwoTabsWithFoldersOfTheirOwnKeepEachOthersKeysThroughTheSharedCopy) {
  std::map<std::string, std::string> browser;  // by file name
  shareDataFolderThrough({[&](const fs::path& file) {
                            auto it = browser.find(file.filename().string());
                            if (it != browser.end()) std::ofstream(file, std::ios::binary) << it->second;
                          },
                          [&](const fs::path& file) { browser[file.filename().string()] = readFile(file); }});
  const fs::path tabs[3] = {dir / "tab1" / "settings.json", dir / "tab2" / "settings.json",
                            dir / "tab3" / "settings.json"};
  for (const auto& tab : tabs) fs::create_directories(tab.parent_path());
  {
    SettingsStore a(tabs[0], log), b(tabs[1], log);
    a.set("RateUs", 1);
    b.set("sounds", 0);
    SettingsStore c(tabs[2], log);
    EXPECT_EQ(c.values(), (SettingsStore::Values{{"RateUs", 1}, {"sounds", 0}}));
  }
  shareDataFolderThrough({});
  EXPECT_EQ(log.errorCount(), 0u);
}

// Two games on one data folder: each writes its own keys, over and over,
// while a third keeps reading the file. Every write succeeds, the file is
// always one whole write, never empty or a mix, and both games' last values
// stay.
TEST_F(SettingsStoreTest, TwoWritersOnOneFolderEachSucceedAndTheFileIsAlwaysWhole) {
  constexpr int kWrites = 200;
  fs::create_directories(dir);
  struct Writer {
    std::string name;
    Log log;
  };
  Writer writers[2] = {{"a", {}}, {"b", {}}};
  std::atomic<int> running{2};
  // Both games start before either writes, so each knows only its own keys.
  SettingsStore stores[2] = {{file, writers[0].log}, {file, writers[1].log}};
  auto write = [&](int w) {
    SettingsStore& store = stores[w];
    for (int i = 1; i <= kWrites; ++i) {
      // Both keys of a writer carry the same number, the second a step behind
      // between the two writes: anything else is a mix.
      store.set(writers[w].name + "1", i);
      store.set(writers[w].name + "2", i);
    }
    --running;
  };
  std::vector<std::string> problems;
  int wholeReads = 0;
  auto read = [&] {
    while (running > 0) {
      std::ifstream in(file);
      if (!in) continue;  // before the first write
      std::stringstream text;
      text << in.rdbuf();
      auto doc = nlohmann::json::parse(text.str(), nullptr, false);
      if (doc.is_discarded() || !doc.is_object()) {
        problems.push_back("not a whole file: '" + text.str() + "'");
        continue;
      }
      for (const auto& w : writers)
        if (doc.contains(w.name + "1") && doc.contains(w.name + "2")) {
          int one = doc[w.name + "1"], two = doc[w.name + "2"];
          if (one != two && one != two + 1) problems.push_back("a mix: " + doc.dump());
          ++wholeReads;
        }
    }
  };
  std::thread reader(read);
  std::thread a(write, 0), b(write, 1);
  a.join();
  b.join();
  reader.join();
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_GT(wholeReads, 0);
  for (const auto& w : writers) EXPECT_EQ(w.log.errorCount(), 0u) << w.log.lines().front().text;

  Log log;
  SettingsStore after(file, log);
  EXPECT_EQ(after.values(),
            (SettingsStore::Values{{"a1", kWrites}, {"a2", kWrites}, {"b1", kWrites}, {"b2", kWrites}}));
}

// What a settings file can be that is no file of settings: each is set aside
// unread (a pipe would wait for a writer for ever, a link to an endless
// device would be read until memory ran out) and the store starts empty.
TEST_F(SettingsStoreTest, APipeALinkToADeviceOrAHugeFileIsDamagedAndLeftUnread) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* why;
  };
  const Case cases[] = {
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "is not a plain file"},
      {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
       "is not a plain file"},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "is not a plain file"},
      // Whole JSON, but more than settings ever are.
      {"over a megabyte",
       [](const fs::path& f) { std::ofstream(f) << "{\"sounds\": 1" << std::string(1 << 20, ' ') << "}"; },
       "is too big (over 1 MB)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(file);
    Log log;
    SettingsStore s(file, log);
    EXPECT_EQ(s.get("sounds"), 0);
    ASSERT_EQ(log.errorCount(), 1u);
    EXPECT_EQ(log.lines()[0].text, std::string("settings file 'settings.json' ") + c.why +
                                       "; kept aside as 'settings.json.damaged', starting with empty settings");
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    s.set("sounds", 1);
    Log again;
    EXPECT_EQ(SettingsStore(file, again).get("sounds"), 1);
  }
}

// The wait for the lock on a clock of the test's own: nobody waits for real.
struct FakeWait {
  double now = 100;
  int sleeps = 0;
  WaitClock clock() {
    return {[this] { return now; },
            [this](double s) {
              now += s;
              ++sleeps;
            }};
  }
};

TEST_F(SettingsStoreTest, ALockHeldPastTwoSecondsIsOneLineAndTheSettingsStayInMemory) {
  write("{\"sounds\": 1}\n");
  FakeWait free;
  {
    DataFolderLock alone(file, free.clock());
    EXPECT_TRUE(alone.taken());
  }
  EXPECT_EQ(free.sleeps, 0);

  // Another holder of the lock (a game stuck in the middle of a write).
  DataFolderLock stuck(file);
  ASSERT_TRUE(stuck.taken());
  FakeWait wait;
  SettingsStore s(file, log, wait.clock());
  EXPECT_GE(wait.now - 100, 2.0);
  EXPECT_LT(wait.now - 100, 2.1);
  ASSERT_EQ(log.errorCount(), 1u);
  EXPECT_EQ(log.lines()[0].text,
            "settings file 'settings.json' is held by another game for more than 2 s; this game keeps its settings "
            "in memory");
  // In memory from then on: no more waiting, no more lines, the file untouched.
  const double waited = wait.now;
  s.set("sounds", 0);
  s.set("RateUs", 1);
  EXPECT_EQ(s.values(), (SettingsStore::Values{{"RateUs", 1}, {"sounds", 0}}));
  EXPECT_EQ(wait.now, waited);
  EXPECT_EQ(log.errorCount(), 1u);
  EXPECT_EQ(readFile(file), "{\"sounds\": 1}\n");
}

TEST_F(SettingsStoreTest, AWriteHeldUpPastTwoSecondsKeepsTheValueInMemory) {
  FakeWait wait;
  SettingsStore s(file, log, wait.clock());
  s.set("sounds", 1);
  DataFolderLock stuck(file);
  s.set("RateUs", 1);
  EXPECT_GE(wait.now - 100, 2.0);
  EXPECT_EQ(s.get("RateUs"), 1);
  EXPECT_EQ(log.errorCount(), 1u);
  EXPECT_EQ(readFile(file), "{\n  \"sounds\": 1\n}\n");
}

// Under a limit on file sizes (a shell's ulimit) the first write would end
// the game with a signal: it fails instead, with one line, and the game goes
// on with the value in memory. In a child process, which the limit holds.
TEST_F(SettingsStoreTest, AWritePastTheFileSizeLimitIsOneLineAndTheGameGoesOn) {
  fs::create_directories(dir);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    letOversizedWritesFail();
    const rlimit limit{8, 8};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Log childLog;
    SettingsStore s(file, childLog);
    s.set("sounds", 1);
    const bool said = childLog.count("settings could not be saved to 'settings.json'") == 1;
    std::_Exit(s.get("sounds") == 1 && childLog.errorCount() == 1 && said ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_FALSE(fs::exists(file));
}

// A folder that refuses the rename (read-only; here every name for a damaged
// copy is taken, the last by a folder): the line says the file stayed.
TEST_F(SettingsStoreTest, ADamagedFileThatCannotBeSetAsideIsSaidToBeLeftWhereItIs) {
  write("{\"sounds\": ");
  std::ofstream(dir / "settings.json.damaged") << "old";
  for (int n = 2; n < 100; ++n) std::ofstream(dir / ("settings.json.damaged-" + std::to_string(n))) << "old";
  fs::create_directories(dir / "settings.json.damaged-100" / "full");
  SettingsStore s(file, log);
  ASSERT_EQ(log.errorCount(), 1u);
  EXPECT_EQ(log.lines()[0].text,
            "settings file 'settings.json' is damaged; left where it is (it could not be set aside), starting with "
            "empty settings");
  EXPECT_EQ(readFile(file), "{\"sounds\": ");
}

}  // namespace
