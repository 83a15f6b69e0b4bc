#include "source/file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include "util/fatal.h"
#include "util/visible_text.h"

namespace source::file {
namespace {

std::uint32_t to_u32(std::size_t value) {
  TAVIK_ASSERT(value <= 0xFFFFFFFFu, "source files are smaller than 4 GiB");
  return static_cast<std::uint32_t>(value);
}

bool is_continuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

constexpr std::uint32_t CHARACTER_BLOCK_BITS = 8;
constexpr std::uint32_t CHARACTER_BLOCK_MASK = (1u << CHARACTER_BLOCK_BITS) - 1;

bool all_ascii(std::span<const std::uint8_t> bytes) {
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    if (word & 0x8080808080808080ull) return false;
  }
  for (; i < bytes.size(); ++i)
    if (bytes[i] & 0x80) return false;
  return true;
}

bool valid_utf8(std::span<const std::uint8_t> s) {
  std::size_t i = 0, n = s.size();
  while (i < n) {
    if (i + 8 <= n) {
      std::uint64_t word;
      std::memcpy(&word, s.data() + i, 8);
      if (!(word & 0x8080808080808080ull)) {
        i += 8;
        continue;
      }
    }
    std::uint8_t b = s[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    std::uint32_t cp;
    if (b >= 0xC2 && b <= 0xDF) {
      len = 2;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3;
      cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4;
      cp = b & 0x07;
    } else {
      return false;
    }
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if (!is_continuation(s[i + k])) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += len;
  }
  return true;
}

template <class Bytes>
std::vector<std::uint32_t> line_start_table(const Bytes& bytes) {
  std::vector<std::uint32_t> starts{0};
  std::size_t n = bytes.size();
  const char* text = reinterpret_cast<const char*>(bytes.data());
  const char* end = text + n;
  if (n == 0 || std::memchr(text, '\r', n) == nullptr) {
    // Text without carriage returns, the usual case, is searched for line feeds alone.
    for (const char* at = text; at != end; ++at) {
      at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
      if (at == nullptr) break;
      starts.push_back(to_u32(static_cast<std::size_t>(at - text) + 1));
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      auto b = static_cast<std::uint8_t>(bytes[i]);
      if (b == '\n') {
        starts.push_back(to_u32(i + 1));
      } else if (b == '\r') {
        if (i + 1 < n && static_cast<std::uint8_t>(bytes[i + 1]) == '\n') {
          starts.push_back(to_u32(i + 2));
          ++i;
        } else {
          starts.push_back(to_u32(i + 1));
        }
      }
    }
  }
  starts.shrink_to_fit();
  return starts;
}

// Length in bytes of the UTF-8 character that starts with this byte.
std::size_t char_length(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return 2;
}

// The byte of the character numbered `target` in a line, walked to from byte `at` of character `index`.
std::size_t byte_of_character(std::string_view line, std::size_t at, std::uint32_t index,
                              std::uint32_t target) {
  for (; index < target && at < line.size(); ++index) at += char_length(static_cast<std::uint8_t>(line[at]));
  for (; index > target && at > 0; --index) {
    --at;
    while (at > 0 && is_continuation(static_cast<std::uint8_t>(line[at]))) --at;
  }
  return std::min(at, line.size());
}

std::uint32_t decimal_digits(std::uint32_t value) {
  std::uint32_t digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

Span Span::join(Span a, Span b) { return Span{std::min(a.start, b.start), std::max(a.end, b.end)}; }

std::string Span::fmt() const { return std::to_string(start) + ".." + std::to_string(end); }

std::string Position::fmt() const { return std::to_string(line) + ":" + std::to_string(column); }

std::string_view render(SourceError error) {
  switch (error) {
    case SourceError::TooLarge:
      return "source file is larger than 4 GiB";
    case SourceError::InvalidUtf8:
      return "source file is not valid UTF-8";
    case SourceError::NotText:
      return "source file is not text: it holds a NUL byte on its first line (a file in UTF-16 or UTF-32 "
             "must "
             "be saved as UTF-8)";
  }
  return "";
}

std::string_view debug_name(SourceError error) {
  switch (error) {
    case SourceError::TooLarge:
      return "TooLarge";
    case SourceError::InvalidUtf8:
      return "InvalidUtf8";
    case SourceError::NotText:
      return "NotText";
  }
  return "";
}

util::Result<SourceText, SourceError> SourceText::create(std::span<const std::uint8_t> bytes,
                                                         SourceEncoding encoding) {
  if (bytes.size() > MAX_SOURCE_BYTES) return util::Err{SourceError::TooLarge};
  SourceText result;
  if (encoding == SourceEncoding::Utf8) {
    if (!valid_utf8(bytes)) return util::Err{SourceError::InvalidUtf8};
    result.text_.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  } else {
    bool ascii = all_ascii(bytes);
    if (ascii) {
      result.text_.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    } else {
      std::size_t high = 0;
      for (std::uint8_t b : bytes) high += b >> 7;
      if (bytes.size() + high > MAX_SOURCE_BYTES) return util::Err{SourceError::TooLarge};
      result.text_.reserve(bytes.size() + high);
      for (std::uint8_t b : bytes) {
        if (b < 0x80) {
          result.text_.push_back(static_cast<char>(b));
        } else {
          result.text_.push_back(static_cast<char>(0xC0 | (b >> 6)));
          result.text_.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
      }
      result.file_line_starts_ = line_start_table(bytes);
    }
  }
  result.line_starts_ = line_start_table(result.text_);
  result.ascii_ =
      all_ascii({reinterpret_cast<const std::uint8_t*>(result.text_.data()), result.text_.size()});
  if (!result.ascii_) {
    result.block_characters_.reserve((result.text_.size() >> CHARACTER_BLOCK_BITS) + 1);
    std::uint32_t characters = 0;
    for (std::size_t byte = 0; byte < result.text_.size(); ++byte) {
      if ((byte & CHARACTER_BLOCK_MASK) == 0) result.block_characters_.push_back(characters);
      characters += is_continuation(static_cast<std::uint8_t>(result.text_[byte])) ? 0 : 1;
    }
    if ((result.text_.size() & CHARACTER_BLOCK_MASK) == 0) result.block_characters_.push_back(characters);
  }
  if (!result.ascii_ && result.file_line_starts_.empty()) {
    result.line_characters_.reserve(result.line_starts_.size());
    std::uint32_t characters = 0;
    std::size_t byte = 0;
    for (std::uint32_t start : result.line_starts_) {
      for (; byte < start; ++byte)
        characters += is_continuation(static_cast<std::uint8_t>(result.text_[byte])) ? 0 : 1;
      result.line_characters_.push_back(characters);
    }
  }
  return result;
}

bool SourceText::is_char_boundary(std::uint32_t offset) const {
  if (offset == 0 || offset == text_.size()) return true;
  if (offset > text_.size()) return false;
  return !is_continuation(static_cast<std::uint8_t>(text_[offset]));
}

Located SourceText::locate(std::uint32_t offset) const {
  TAVIK_ASSERT(!line_starts_.empty(), "a line-start table is never empty");
  auto it = std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
  std::uint32_t index = to_u32(static_cast<std::size_t>(it - line_starts_.begin()) - 1);
  std::uint32_t start = line_starts_[index];
  std::uint32_t count = 0;
  if (ascii_) {
    count = offset > start ? std::min(offset, length()) - start : 0;
  } else if (is_char_boundary(start) && start != text_.size()) {
    const std::uint32_t end = std::min(offset, length());
    count = characters_before(end) - characters_before(start);
    // A character that the offset cuts is not before it.
    if (!is_char_boundary(end)) --count;
  }
  return Located{index, start, count};
}

std::uint32_t SourceText::characters_before(std::uint32_t offset) const {
  TAVIK_ASSERT(offset <= length() && (offset >> CHARACTER_BLOCK_BITS) < block_characters_.size(),
               "a block count covers every offset of a text beyond ASCII");
  std::uint32_t count = block_characters_[offset >> CHARACTER_BLOCK_BITS];
  for (std::uint32_t byte = offset & ~CHARACTER_BLOCK_MASK; byte < offset; ++byte)
    count += is_continuation(static_cast<std::uint8_t>(text_[byte])) ? 0 : 1;
  return count;
}

Position SourceText::position(std::uint32_t offset) const {
  offset = std::min(offset, length());
  Located at = locate(offset);
  return Position{at.line_index + 1, at.characters + 1, offset - at.line_start + 1};
}

std::uint32_t SourceText::file_offset(std::uint32_t offset) const {
  offset = std::min(offset, length());
  if (file_line_starts_.empty()) return offset;
  Located at = locate(offset);
  return file_line_starts_[at.line_index] + at.characters;
}

std::uint32_t SourceText::character_offset(std::uint32_t offset) const {
  offset = std::min(offset, length());
  if (ascii_) return offset;
  // In a Latin-1 file every character is one byte of the file.
  if (line_characters_.empty()) return file_offset(offset);
  Located at = locate(offset);
  return line_characters_[at.line_index] + at.characters;
}

bool SourceText::range_is_valid(std::uint32_t start, std::uint32_t end) const {
  return start <= end && end <= text_.size() && is_char_boundary(start) && is_char_boundary(end);
}

std::string_view SourceText::slice(std::uint32_t start, std::uint32_t end) const {
  if (!range_is_valid(start, end)) return {};
  return std::string_view(text_).substr(start, end - start);
}

// Control characters of a line are shown as <U+XXXX>, with as many marks under them.
std::string SourceText::excerpt(std::uint32_t start, std::uint32_t end, std::uint32_t max_lines,
                                std::uint32_t max_columns) const {
  std::uint32_t a = std::min(start, length());
  std::uint32_t b = std::min(end, length());
  Located first = locate(a);
  Located last = locate(std::max(a, b));
  std::uint32_t l1 = first.line_index + 1;
  std::uint32_t l2 = last.line_index + 1;
  std::uint32_t lz = b > a ? locate(b - 1).line_index + 1 : l2;
  if (max_lines != 0 && lz - l1 >= max_lines) lz = l1 + max_lines - 1;
  std::uint32_t width = decimal_digits(lz);
  std::string out;
  for (std::uint32_t n = l1; n <= lz; ++n) {
    std::uint32_t from = line_starts_[n - 1];
    std::uint32_t to = n < line_starts_.size() ? line_starts_[n] : length();
    std::string_view line;
    if (is_char_boundary(from) && is_char_boundary(to) && from <= to) {
      line = std::string_view(text_).substr(from, to - from);
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    }
    // Counted from the block table beyond ASCII: an excerpt of a long line costs its window, not the line.
    std::uint32_t characters = to_u32(line.size());
    if (!ascii_ && !line.empty())
      characters = characters_before(to_u32(from + line.size())) - characters_before(from);
    std::uint32_t f = n == l1 ? first.characters : 0;
    std::uint32_t e = n == l2 ? last.characters : characters;
    // The window of characters shown: all of them, or max_columns from a quarter of the width before f.
    std::uint32_t shown_from = 0;
    std::uint32_t shown_to = characters;
    if (max_columns != 0 && characters > max_columns) {
      shown_from = f > max_columns / 4 ? f - max_columns / 4 : 0;
      shown_from = std::min(shown_from, characters - max_columns);
      shown_to = shown_from + max_columns;
    }
    std::string_view before = shown_from > 0 ? "..." : "";
    std::string_view after = shown_to < characters ? "..." : "";
    std::size_t byte_from = shown_from;
    std::size_t byte_to = shown_to;
    if (!ascii_) {
      // Found by walking from the span's start on its first line, so within the window.
      std::size_t at = 0;
      std::uint32_t index = 0;
      if (n == l1 && is_char_boundary(a) && a - from <= line.size()) at = a - from, index = f;
      byte_from = byte_of_character(line, at, index, shown_from);
      byte_to = byte_of_character(line, byte_from, shown_from, shown_to);
    }
    std::string number = std::to_string(n);
    out.append(width - number.size(), ' ').append(number).append(" | ").append(before);
    util::append_visible(out, line.substr(byte_from, byte_to - byte_from));
    out.append(after).push_back('\n');
    out.append(width, ' ').append(" | ");
    if (!before.empty()) out.append(before.size(), ' ');
    std::uint32_t limit = std::min(std::max(f, e), shown_to);
    std::uint32_t i = shown_from;
    for (std::size_t pos = byte_from; pos < line.size() && i < limit;
         pos += char_length(static_cast<std::uint8_t>(line[pos])), ++i) {
      // A control character is shown in a wider form; its marks are as wide.
      std::size_t shown = util::hidden_length(line.substr(pos)) != 0 ? util::HIDDEN_FORM_WIDTH : 1;
      if (i >= f)
        out.append(shown, '^');
      else if (line[pos] == '\t')
        out.push_back('\t');
      else
        out.append(shown, ' ');
    }
    if (f >= e && (f < shown_to || shown_to == characters)) out.push_back('^');
    out.push_back('\n');
  }
  return out;
}

SourceFile::SourceFile(SourceName name, const util::Sha256Digest& digest, SourceEncoding encoding,
                       bool restored)
    : name_(std::move(name)), digest_(digest), encoding_(encoding), restored_(restored) {}

util::Result<std::shared_ptr<SourceFile>, SourceError> SourceFile::create(
    std::string name, std::span<const std::uint8_t> bytes) {
  return create_named(MemoryName{std::move(name)}, bytes, SourceEncoding::Utf8);
}

util::Result<std::shared_ptr<SourceFile>, SourceError> SourceFile::create_named(
    SourceName name, std::span<const std::uint8_t> bytes, SourceEncoding encoding) {
  return from_parts(std::move(name), bytes, encoding, util::sha256(bytes));
}

util::Result<std::shared_ptr<SourceFile>, SourceError> SourceFile::from_parts(
    SourceName name, std::span<const std::uint8_t> bytes, SourceEncoding encoding,
    const util::Sha256Digest& digest) {
  auto text = SourceText::create(bytes, encoding);
  if (!text) return util::Err{text.error()};
  auto file = std::make_shared<SourceFile>(std::move(name), digest, encoding, false);
  file->contents_ = std::move(text).value();
  file->made_with_text_ = true;
  return file;
}

std::shared_ptr<SourceFile> SourceFile::restored(SourceName name, SourceEncoding encoding,
                                                 const util::Sha256Digest& digest) {
  return std::make_shared<SourceFile>(std::move(name), digest, encoding, true);
}

std::shared_ptr<SourceFile> SourceFile::restored_carried(SourceName name, SourceEncoding encoding,
                                                         const util::Sha256Digest& digest,
                                                         std::span<const std::uint8_t> carried) {
  auto file = std::make_shared<SourceFile>(std::move(name), digest, encoding, true);
  file->carried_ = carried;
  return file;
}

const SourceText* SourceFile::contents() const {
  if (!made_with_text_) std::call_once(loaded_, [this] { load_text(); });
  return contents_ ? &*contents_ : nullptr;
}

void SourceFile::load_text() const {
  if (carried_.data() != nullptr) {
    auto text = SourceText::create(carried_, encoding_);
    if (text) contents_ = std::move(text).value();
    return;
  }
  const auto* path = std::get_if<PathName>(&name_);
  if (path == nullptr) return;
  auto bytes = read_source_bytes(path->path);
  if (!bytes) return;
  if (util::sha256(*bytes) != digest_) return;
  auto text = SourceText::create(*bytes, encoding_);
  if (text) contents_ = std::move(text).value();
}

std::string SourceFile::fmt_name() const {
  struct Visitor {
    std::string operator()(const PathName& n) const { return n.path.string(); }
    std::string operator()(const BuiltinName& n) const { return "<builtin:" + std::string(n.name) + ">"; }
    std::string operator()(const MemoryName& n) const { return "<memory:" + n.name + ">"; }
  };
  return std::visit(Visitor{}, name_);
}

std::string render(ReadError error, const std::filesystem::path& path) {
  switch (error) {
    case ReadError::NotARegularFile:
      return path.string() + " is not a regular file";
    case ReadError::TooLarge:
      return path.string() + " is 4 GiB or larger";
    case ReadError::Io:
      return "cannot read " + path.string();
  }
  return "";
}

util::Result<std::vector<std::uint8_t>, ReadError> read_source_bytes(const std::filesystem::path& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::is_regular_file(status)) return util::Err{ReadError::NotARegularFile};
  auto size = std::filesystem::file_size(path, ec);
  if (ec) return util::Err{ReadError::Io};
  if (size > MAX_SOURCE_BYTES) return util::Err{ReadError::TooLarge};
  std::ifstream in(path, std::ios::binary);
  if (!in) return util::Err{ReadError::Io};
  std::vector<std::uint8_t> bytes(size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (static_cast<std::uint64_t>(in.gcount()) != size) return util::Err{ReadError::Io};
  // A file that grew between the size check and the read is read only up to the checked size.
  return bytes;
}

}  // namespace source::file
