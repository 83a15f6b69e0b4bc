// Lexer, tokenizer and bracket pre-scan outputs pinned by digest on the IEEE sources and a generated corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "util/sha256.h"
#include "vhdl/parser/bracket_table.h"
#include "vhdl/tokenizer/tokenizer.h"

namespace vhdl_tokenizer {
namespace {

// Serialises every field of the outputs, little-endian, into one byte string.
class Recorder {
 public:
  void u64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void bytes(std::string_view s) {
    u64(s.size());
    bytes_.insert(bytes_.end(), s.begin(), s.end());
  }
  void span(source::file::Span s) {
    u64(s.start);
    u64(s.end);
  }
  void diagnostic(const vhdl_diagnostic::Diagnostic& d) {
    u64(static_cast<std::uint64_t>(d.kind));
    span(d.span);
    u64(static_cast<std::uint64_t>(d.severity));
    u64(d.payload.index());
    if (const auto* delimiter = std::get_if<vhdl_diagnostic::Delimiter>(&d.payload)) {
      u64(static_cast<std::uint64_t>(delimiter->delimiter.tag));
      u64(delimiter->delimiter.construct);
      bytes(delimiter->delimiter.text);
    }
    u64(d.notes.size());
    for (const auto& note : d.notes) {
      span(note.span);
      u64(note.label);
    }
  }

  void document(std::string text) {
    vhdl_lexer::Document doc = lex_and_tokenize(std::move(text));
    // The tokenizer reserves this many tokens up front.
    EXPECT_LE(doc.token_count(), doc.token_bound());
    u64(doc.text().size());
    for (std::size_t i = 0; i < doc.lexeme_count(); ++i) {
      const vhdl_lexer::Lexeme l = doc.lexeme(i);
      u64(l.offset);
      u64(l.length);
      u64(static_cast<std::uint64_t>(l.kind));
    }
    for (std::size_t i = 0; i < doc.tokens().size(); ++i) {
      const Token& t = doc.tokens()[i];
      u64(static_cast<std::uint64_t>(t.kind));
      u64(t.b1);
      u64(t.b2);
      u64(t.b3);
      u64(t.w1);
      u64(t.w2);
      u64(t.w3);
      span(doc.token_spans()[i]);
    }
    for (const ToolDirective& d : doc.tool_directives()) {
      bytes(d.name);
      bytes(d.text);
      span(d.span);
    }
    for (const auto& d : doc.tokenizer_diagnostics()) diagnostic(d);
    vhdl_parser::BracketTable table = vhdl_parser::BracketTable::build(doc);
    constexpr std::uint64_t NONE = ~std::uint64_t{0};
    for (std::uint32_t i = 0; i <= doc.token_count(); ++i) {
      u64(table.partner(i).value_or(NONE));
      u64(table.forced_close_of(i).value_or(NONE));
      u64(table.opener_closed_at(i).value_or(NONE));
      u64(table.is_unmatched_closer(i));
    }
    for (const auto& d : table.diagnostics()) diagnostic(d);
  }

  std::string digest() const { return util::to_hex(util::sha256(bytes_)); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Fragments that reach every lexer mode and every tokenizer diagnostic, ASCII and not.
const std::vector<std::string> FRAGMENTS = {
    "entity e is port (a : in bit; b : out bit_vector(7 downto 0)); end entity;",
    "x <= 16#FF_0#E+2 after 1.5e-3 ns;",
    " 2#1.01#e4 ",
    "12UX\"0F\" X\"0F\" D\"123\" 8SB\"1\" ",
    "\"str\"\"ing\" ",
    "'a' ' ' t'range q'('x') ",
    "\\ext\\\\id\\ ",
    "-- comment \xC3\xA9\r\n",
    "/* block\n comment */",
    "/* open",
    "`protect begin_protected\nsecret\n`protect end_protected\n",
    "`if x = \"1\" then\n",
    "`\\ext dir\\ rest \xC2\xA0\n",
    "`\n",
    "\xC3\xA9t\xC3\xA9 \xC2\xA0 \xE2\x82\xAC \xFF ",
    "\t\x0B\x0C\n",
    "?/= ?<= ?>= ?? ?= ?< ?> ? << >> <> => ** /= := >= <= ",
    "( [ ) ] ) ] ( ; is function f (x : t) return t is ",
    "package p is new q; package p is end; architecture a of e is begin ",
    "1__0 a__b a_ 1_ 16#_F# 1. 1e 1.0e+ 2#1#e ",
    "\"abc\n",
    "\\abc\n",
    "@ ^ | & , . + - * / = < > : \x01 \x7F ",
    "\xC2\x85 \xC3\x97 \xE3\x80\x80 ",
};

std::string generated_corpus(std::uint32_t seed, std::size_t pieces) {
  std::mt19937 random(seed);
  std::string out;
  for (std::size_t i = 0; i < pieces; ++i) {
    std::uint32_t r = random();
    const std::string& f = FRAGMENTS[r % FRAGMENTS.size()];
    // Sometimes a fragment is cut short, so that every construct is also seen unfinished.
    std::size_t cut = (r >> 8) % 4 == 0 ? (r >> 12) % (f.size() + 1) : f.size();
    out.append(f, 0, cut);
  }
  return out;
}

TEST(TokenizerDigest, GeneratedCorpus) {
  Recorder recorder;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) recorder.document(generated_corpus(seed, 300));
  for (const std::string& f : FRAGMENTS) recorder.document(f);
  EXPECT_EQ(recorder.digest(), "4e6a0e288063bb3a28237e7a6b0b0e7cf7a26d60351a7d58dd347ab86fb8685b");
}

TEST(TokenizerDigest, IeeeSources) {
  const std::filesystem::path dir = "/usr/lib/ghdl/src/ieee2008";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no IEEE sources at " << dir;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".vhdl") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  Recorder recorder;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    recorder.bytes(path.filename().string());
    recorder.document(buffer.str());
  }
  EXPECT_EQ(recorder.digest(), "728ff073384812910f61fc26ac830cf49f70e63564a69f709dc5643e823b8e1f");
}

}  // namespace
}  // namespace vhdl_tokenizer
