#include "archive/abandoned_temporaries.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>

namespace archive {
namespace {

// The writer's process id of a temporary file name after "<file name>.", or 0 when it has another form.
pid_t writer_of(std::string_view rest) {
  pid_t pid = 0;
  auto [after_pid, pid_error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  if (pid_error != std::errc() || pid <= 0 || after_pid == rest.data() + rest.size() || *after_pid != '.')
    return 0;
  rest.remove_prefix(static_cast<std::size_t>(after_pid - rest.data()) + 1);
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  if (digits == 0 || digits >= rest.size() || rest[digits] != '.') return 0;
  rest.remove_prefix(digits + 1);
  constexpr std::string_view SUFFIX = ".tmp";
  if (rest.size() != 16 + SUFFIX.size() || !rest.ends_with(SUFFIX)) return 0;
  for (char c : rest.substr(0, 16))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return 0;
  return pid;
}

}  // namespace

void remove_abandoned_temporaries(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const std::string prefix = target.filename().native() + ".";
  std::error_code error;
  std::filesystem::directory_iterator entry(folder, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().native();
    if (!name.starts_with(prefix)) continue;
    const pid_t writer = writer_of(std::string_view(name).substr(prefix.size()));
    if (writer == 0 || writer == ::getpid()) continue;
    // A process of another user answers EPERM: it lives, and its file stays.
    if (::kill(writer, 0) != 0 && errno == ESRCH) ::unlink(entry->path().c_str());
  }
}

}  // namespace archive
