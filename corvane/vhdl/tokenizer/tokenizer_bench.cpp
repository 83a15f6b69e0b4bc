// Benchmark: lexing, tokenizing and the bracket pre-scan over VHDL files, in MB/s (best of several rounds).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vhdl/parser/bracket_table.h"
#include "vhdl/tokenizer/tokenizer.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> read_inputs(int argc, char** argv) {
  std::vector<std::filesystem::path> paths;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path p = argv[i];
    if (std::filesystem::is_directory(p)) {
      for (const auto& entry : std::filesystem::directory_iterator(p))
        if (entry.path().extension() == ".vhdl" || entry.path().extension() == ".vhd")
          paths.push_back(entry.path());
    } else {
      paths.push_back(p);
    }
  }
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> texts;
  for (const auto& p : paths) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    texts.push_back(buffer.str());
  }
  return texts;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tokenizer_bench FILE_OR_DIR... (TAVIK_BENCH_ROUNDS, default 30)\n");
    return 2;
  }
  std::vector<std::string> texts = read_inputs(argc, argv);
  std::size_t bytes = 0;
  for (const auto& t : texts) bytes += t.size();
  if (bytes == 0) {
    std::fprintf(stderr, "no input\n");
    return 1;
  }
  int rounds = 30;
  if (const char* r = std::getenv("TAVIK_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));

  double best_lex = 1e30, best_tok = 1e30, best_bracket = 1e30, best_total = 1e30;
  std::size_t lexemes = 0, tokens = 0;
  for (int round = 0; round < rounds; ++round) {
    double lex = 0, tok = 0, bracket = 0;
    lexemes = tokens = 0;
    for (const auto& text : texts) {
      std::string copy = text;  // the document takes its text; the copy is not timed
      Clock::time_point t0 = Clock::now();
      vhdl_lexer::Document doc = vhdl_lexer::Document::create(std::move(copy));
      Clock::time_point t1 = Clock::now();
      doc.attach_tokens(vhdl_tokenizer::tokenize(doc));
      Clock::time_point t2 = Clock::now();
      vhdl_parser::BracketTable table = vhdl_parser::BracketTable::build(doc);
      Clock::time_point t3 = Clock::now();
      lex += seconds(t1 - t0);
      tok += seconds(t2 - t1);
      bracket += seconds(t3 - t2);
      lexemes += doc.lexeme_count();
      tokens += doc.token_count();
    }
    best_lex = std::min(best_lex, lex);
    best_tok = std::min(best_tok, tok);
    best_bracket = std::min(best_bracket, bracket);
    best_total = std::min(best_total, lex + tok + bracket);
  }
  double mb = static_cast<double>(bytes) / 1e6;
  std::printf("%zu files, %.3f MB, %zu lexemes, %zu tokens, best of %d rounds\n", texts.size(), mb, lexemes,
              tokens, rounds);
  std::printf("lex      %8.3f ms  %8.1f MB/s  %6.2f ns/lexeme\n", best_lex * 1e3, mb / best_lex,
              best_lex * 1e9 / static_cast<double>(lexemes));
  std::printf("tokenize %8.3f ms  %8.1f MB/s\n", best_tok * 1e3, mb / best_tok);
  std::printf("brackets %8.3f ms  %8.1f MB/s\n", best_bracket * 1e3, mb / best_bracket);
  std::printf("total    %8.3f ms  %8.1f MB/s\n", best_total * 1e3, mb / best_total);
  return 0;
}
