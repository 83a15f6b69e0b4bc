// The file of a dump, plain or one zstd frame.
#include "dump/dump_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <zstd.h>

#include <cerrno>
#include <cstring>

namespace dump {
namespace {

constexpr std::size_t BUFFER_BYTES = 8192;

}  // namespace

util::Result<std::unique_ptr<DumpFile>, std::string> DumpFile::open(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return util::Err(std::string(std::strerror(errno)));
  return std::unique_ptr<DumpFile>(new DumpFile(fd, path.extension() == ".zst"));
}

DumpFile::DumpFile(int fd, bool compressed) : fd_(fd) {
  buffer_.reserve(BUFFER_BYTES);
  if (compressed) {
    ZSTD_CCtx* context = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, 1);
    zstd_ = context;
  }
}

DumpFile::~DumpFile() {
  if (zstd_ != nullptr) ZSTD_freeCCtx(static_cast<ZSTD_CCtx*>(zstd_));
  if (fd_ >= 0) ::close(fd_);
}

bool DumpFile::flush_buffer() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    ssize_t written = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      error_ = std::strerror(errno);
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  buffer_.clear();
  return true;
}

bool DumpFile::compress(std::string_view text, bool end) {
  auto* context = static_cast<ZSTD_CCtx*>(zstd_);
  ZSTD_inBuffer input{text.data(), text.size(), 0};
  char out[BUFFER_BYTES];
  for (;;) {
    ZSTD_outBuffer output{out, sizeof out, 0};
    std::size_t left = ZSTD_compressStream2(context, &output, &input, end ? ZSTD_e_end : ZSTD_e_continue);
    if (ZSTD_isError(left)) {
      error_ = ZSTD_getErrorName(left);
      return false;
    }
    if (buffer_.size() + output.pos > BUFFER_BYTES && !flush_buffer()) return false;
    buffer_.insert(buffer_.end(), out, out + output.pos);
    if (end ? left == 0 : input.pos == input.size) return true;
  }
}

bool DumpFile::write(std::string_view text) {
  if (!error_.empty()) return false;
  if (zstd_ != nullptr) return compress(text, false);
  if (buffer_.size() + text.size() > BUFFER_BYTES && !flush_buffer()) return false;
  if (text.size() > BUFFER_BYTES) {
    buffer_.assign(text.begin(), text.end());
    return flush_buffer();
  }
  buffer_.insert(buffer_.end(), text.begin(), text.end());
  return true;
}

util::Status<std::string> DumpFile::finish() {
  if (error_.empty() && zstd_ != nullptr) compress({}, true);
  if (error_.empty()) flush_buffer();
  if (!error_.empty()) return util::Err(error_);
  return util::Unit{};
}

}  // namespace dump
