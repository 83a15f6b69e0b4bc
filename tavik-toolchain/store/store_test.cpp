#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "discovery/hub_key.h"
#include "store/hold.h"
#include "store/manifest.h"
#include "store/private_dir.h"
#include "store/store.h"
#include "util/sha256.h"

namespace store {
namespace {

namespace fs = std::filesystem;

class StoreFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tavik-store-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  void write(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  fs::path dir;
};

// Sets or clears an environment variable for one test.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(StoreFiles, LocateFollowsTheEnvironment) {
  {
    EnvVar home("TAVIK_HOME", dir.c_str());
    auto located = locate();
    ASSERT_TRUE(located.ok());
    EXPECT_EQ(located->root(), dir);
    EXPECT_EQ(located->simulators_dir("1.0.0"), dir / "run" / "simulators" / "1.0.0");
    EXPECT_FALSE(located->settings().read_only);
  }
  {
    EnvVar home("TAVIK_HOME", "");
    EnvVar data("XDG_DATA_HOME", "/data");
    EXPECT_EQ(locate()->root(), fs::path("/data/tavik"));
  }
  {
    EnvVar home("TAVIK_HOME", nullptr);
    EnvVar data("XDG_DATA_HOME", nullptr);
    EnvVar user("HOME", "/home/u");
    EXPECT_EQ(locate()->root(), fs::path("/home/u/.local/share/tavik"));
  }
  EnvVar home("TAVIK_HOME", nullptr);
  EnvVar data("XDG_DATA_HOME", nullptr);
  EnvVar user("HOME", nullptr);
  EXPECT_EQ(locate().error().message,
            "no home directory is known; set TAVIK_HOME to the directory of the Tavik store");
}

TEST_F(StoreFiles, SettingsAndUse) {
  EXPECT_FALSE(read_settings(dir / "store.toml").read_only);
  write(dir / "store.toml", "read_only = [");
  EXPECT_FALSE(read_settings(dir / "store.toml").read_only);
  write(dir / "store.toml", "layout = 1\nread_only = true\n");
  EXPECT_TRUE(read_settings(dir / "store.toml").read_only);

  Store writable(dir / "a" / "b", {});
  ASSERT_TRUE(writable.create_root().ok());
  writable.record_use("1.2.3");
  EXPECT_TRUE(fs::exists(dir / "a" / "b" / "usage" / "1.2.3"));
  Store read_only(dir / "c", {true});
  read_only.record_use("1.2.3");
  EXPECT_FALSE(fs::exists(dir / "c"));
}

TEST_F(StoreFiles, PrivateDirectories) {
  fs::path fresh = dir / "x" / "sims";
  ASSERT_TRUE(ensure_private_dir(fresh).ok());
  struct stat status {};
  ASSERT_EQ(::stat(fresh.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  EXPECT_TRUE(ensure_private_dir(fresh).ok());

  fs::path open_dir = dir / "open";
  fs::create_directory(open_dir);
  fs::permissions(open_dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(ensure_private_dir(open_dir).error().message,
            "the directory " + open_dir.string() + " is open to other users");

  fs::path link = dir / "link";
  fs::create_directory_symlink(fresh, link);
  EXPECT_EQ(ensure_private_dir(link).error().message,
            "the directory " + link.string() + " is a symbolic link");

  write(dir / "file", "");
  EXPECT_EQ(ensure_private_dir(dir / "file").error().message,
            "the directory " + (dir / "file").string() + " is not a directory");
}

TEST_F(StoreFiles, FallbackSimulatorDirectory) {
  {
    EnvVar runtime("XDG_RUNTIME_DIR", "/run/user/7");
    EXPECT_EQ(fallback_simulators_dir(), fs::path("/run/user/7/tavik/hdl-sim"));
  }
  EnvVar runtime("XDG_RUNTIME_DIR", nullptr);
  EnvVar tmp("TMPDIR", dir.c_str());
  EXPECT_EQ(fallback_simulators_dir(), dir / ("hdl-sim-" + std::to_string(::geteuid())));
}

TEST_F(StoreFiles, ToolchainHold) {
  Store store(dir, {});
  write(dir / "toolchains" / "2.0.0" / "toolchain.toml", "version = \"2.0.0\"\n");
  write(dir / "toolchains" / "2.0.0" / "bin" / "tavik-runner", "");
  write(dir / "toolchains" / "3.0.0" / "toolchain.toml", "version = \"2.0.0\"\n");
  write(dir / "toolchains" / "3.0.0" / "bin" / "tavik-runner", "");
  write(dir / "elsewhere" / "tavik-runner", "");

  auto held = hold_toolchain_of(store, dir / "toolchains" / "2.0.0" / "bin" / "tavik-runner");
  ASSERT_TRUE(held.ok()) << held.error().message;
  ASSERT_TRUE(held->has_value());
  EXPECT_TRUE((*held)->locked());
  EXPECT_TRUE(fs::exists(dir / "locks" / "2.0.0.lock"));
  EXPECT_TRUE(fs::exists(dir / "usage" / "2.0.0"));

  // A manifest that names another version, or a program outside the toolchains, holds nothing.
  EXPECT_FALSE(hold_toolchain_of(store, dir / "toolchains" / "3.0.0" / "bin" / "tavik-runner")->has_value());
  EXPECT_FALSE(hold_toolchain_of(store, dir / "elsewhere" / "tavik-runner")->has_value());

  Store read_only(dir, {true});
  auto unlocked = lock_toolchain_shared(read_only, "2.0.0");
  ASSERT_TRUE(unlocked.ok());
  EXPECT_FALSE(unlocked->locked());
  EXPECT_EQ(lock_toolchain_shared(store, "9.9.9").error().message, "Tavik 9.9.9 isn't installed");
}

TEST_F(StoreFiles, HubKey) {
  write(dir / "tc" / "toolchain.toml", "version = \"1.4.0\"\n");
  EXPECT_EQ(discovery::hub_key(dir / "tc" / "bin" / "tavik"), "1.4.0");
  EXPECT_EQ(discovery::hub_key(dir / "tc" / "lib" / "tavik" / "tavik-launcher"), "1.4.0");

  // Without a manifest: the digest of the canonical directory, the same for programs side by side.
  fs::create_directories(dir / "dev" / "bin");
  fs::path bin = fs::canonical(dir / "dev" / "bin");
  std::string text = bin.string();
  util::Sha256Digest digest =
      util::sha256(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  std::string expected = "dev-" + util::to_hex(std::span(digest).first(8));
  EXPECT_EQ(discovery::hub_key(dir / "dev" / "bin" / "tavik"), expected);
  EXPECT_EQ(discovery::hub_key(dir / "dev" / "bin" / "tavik-runner"), expected);
  EXPECT_EQ(expected.size(), 20u);
  EXPECT_EQ(discovery::hub_key(dir / "dev" / "bin" / ".." / "bin" / "tavik-runner"), expected);
}

}  // namespace
}  // namespace store
