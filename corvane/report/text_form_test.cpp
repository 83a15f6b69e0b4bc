#include "report/text_form.h"

#include <gtest/gtest.h>

#include <string>

namespace report {
namespace {

std::shared_ptr<const source::file::SourceFile> file(std::string_view path, std::string_view text) {
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return *source::file::SourceFile::create_named(source::file::PathName{std::string(path)}, bytes,
                                                 source::file::SourceEncoding::Utf8);
}

AnalysisReport report(ReportSeverity severity, std::string code, std::string message) {
  AnalysisReport r;
  r.severity = severity;
  r.code = std::move(code);
  r.message = std::move(message);
  return r;
}

TEST(ReportText, PlainReportWithExcerptNotesAndRelaxedHint) {
  auto source = file("/w/src/a.vhd", "entity e is\n\tport (x : foo);\nend;\n");
  AnalysisReport r = report(ReportSeverity::Error, "type-not-allowed", "this type is not allowed here");
  r.relaxable = true;
  r.location = ReportLocation::from_span(source, 22, 25);
  r.notes.push_back({"previous declaration here", ReportLocation::from_span(source, 7, 8)});
  r.notes.push_back({"library work", std::nullopt});
  EXPECT_EQ(render_text(r, RenderOptions{std::filesystem::path("/w"), false}),
            "error[type-not-allowed]: this type is not allowed here\n"
            "  --> src/a.vhd:2:11\n"
            "2 | \tport (x : foo);\n"
            "  | \t         ^^^\n"
            "note: previous declaration here\n"
            "  --> src/a.vhd:1:8\n"
            "1 | entity e is\n"
            "  |        ^\n"
            "note: library work\n"
            "note: relaxed mode turns this error into a warning\n");
}

TEST(ReportText, ColourWritesTheStyleSequences) {
  auto source = file("a.vhd", "x;\n");
  AnalysisReport r = report(ReportSeverity::Warning, "not-static", "expression is not static");
  r.location = ReportLocation::from_span(source, 0, 1);
  r.notes.push_back({"because of this", std::nullopt});
  EXPECT_EQ(render_text(r, RenderOptions{std::nullopt, true}),
            "\x1b[1m\x1b[33mwarning[not-static]\x1b[0m\x1b[1m: expression is not static\x1b[0m\n"
            "  \x1b[1m\x1b[94m-->\x1b[0m a.vhd:1:1\n"
            "\x1b[1m\x1b[94m1 |\x1b[0m x;\n"
            "\x1b[1m\x1b[94m  |\x1b[0m \x1b[1m\x1b[33m^\x1b[0m\n"
            "\x1b[1m\x1b[32mnote\x1b[0m: because of this\n");
}

TEST(ReportText, LocationsWithoutPositions) {
  AnalysisReport io = report(ReportSeverity::Error, "io", "cannot access lib/x.clib: denied");
  io.location = ReportLocation::from_path("lib/x.clib");
  EXPECT_EQ(render_text(io, RenderOptions{}),
            "error[io]: cannot access lib/x.clib: denied\n  --> lib/x.clib\n");

  util::Sha256Digest digest{};
  auto gone = source::file::SourceFile::restored(source::file::PathName{"/nonexistent/g.vhd"},
                                                 source::file::SourceEncoding::Utf8, digest);
  AnalysisReport lost = report(ReportSeverity::Note, "n", "m");
  lost.location = ReportLocation::from_span(gone, 0, 1);
  EXPECT_EQ(render_text(lost, RenderOptions{}),
            "note[n]: m\n  --> /nonexistent/g.vhd (source unavailable)\n");

  AnalysisReport bare =
      report(ReportSeverity::Error, "library-cycle", "libraries depend on each other in a cycle: a -> a");
  std::string text = render_text(bare, RenderOptions{});
  EXPECT_EQ(text, "error[library-cycle]: libraries depend on each other in a cycle: a -> a\n");
  EXPECT_EQ(text.find('\x1b'), std::string::npos);
}

TEST(ReportText, ExcerptShapes) {
  struct Case {
    std::string_view text;
    std::uint32_t start;
    std::uint32_t end;
    std::string excerpt;
  };
  const Case cases[] = {
      // A zero-width span: one caret under its column.
      {"abc\n", 1, 1, "1 | abc\n  |  ^\n"},
      // Three lines with an empty middle line.
      {"ab\n\ncd\n", 1, 6, "1 | ab\n  |  ^\n2 | \n  | ^\n3 | cd\n  | ^^\n"},
      // Lines 9 and 10: a gutter of width 2.
      {"1\n2\n3\n4\n5\n6\n7\n8\nnine\nten\n", 17, 23, " 9 | nine\n   |  ^^^\n10 | ten\n   | ^^\n"},
  };
  for (const Case& c : cases) {
    AnalysisReport r = report(ReportSeverity::Error, "c", "m");
    r.location = ReportLocation::from_span(file("f", c.text), c.start, c.end);
    std::string text = render_text(r, RenderOptions{});
    std::size_t body = text.find('\n', text.find("-->")) + 1;
    EXPECT_EQ(text.substr(body), c.excerpt) << c.text;
  }
}

// A note shows the first line of a declaration; a line of generated code is cut around the caret.
TEST(ReportText, NotesShowOneLineAndLongLinesAreCut) {
  std::string declaration = "type character is (\n  nul, soh,\n  stx, etx);\n";
  std::string generated = "constant bits : bit_vector := " + std::string(400, '0') + " & x;\n";
  auto source = file("a.vhd", declaration + generated);
  std::uint32_t at = static_cast<std::uint32_t>(declaration.size() + generated.find("x;"));
  AnalysisReport r = report(ReportSeverity::Error, "no-matching-overload", "no matching overload");
  r.location = ReportLocation::from_span(source, at, at + 1);
  r.notes.push_back({"candidate", ReportLocation::from_span(
                                      source, 0, static_cast<std::uint32_t>(declaration.size() - 1))});
  std::string text = render_text(r, RenderOptions{});
  std::string window = std::string(155, '0') + " & x;";
  EXPECT_EQ(text,
            "error[no-matching-overload]: no matching overload\n"
            "  --> a.vhd:4:434\n"
            "4 | ..." +
                window +
                "\n"
                "  | " +
                std::string(3 + 158, ' ') +
                "^\n"
                "note: candidate\n"
                "  --> a.vhd:1:1\n"
                "1 | type character is (\n"
                "  | ^^^^^^^^^^^^^^^^^^^\n");
}

// Text from a source reaches the terminal with its control characters visible, with and without colour.
TEST(ReportText, ControlCharactersAreShownVisibly) {
  auto source = file("a.vhd", "  x\x1b[2J := 1;\r\n");
  AnalysisReport r = report(ReportSeverity::Error, "unexpected-token",
                            "unexpected `\x1b` in a sequential statement, expected `:=`");
  r.location = ReportLocation::from_span(source, 3, 4);
  r.notes.push_back({"a bell `\x07`, a C1 control `\xc2\x9b` and a tab `\t` stay readable", std::nullopt});
  std::string text = render_text(r, RenderOptions{});
  EXPECT_EQ(text,
            "error[unexpected-token]: unexpected `<U+001B>` in a sequential statement, expected `:=`\n"
            "  --> a.vhd:1:4\n"
            "1 |   x<U+001B>[2J := 1;\n"
            "  |    ^^^^^^^^\n"
            "note: a bell `<U+0007>`, a C1 control `<U+009B>` and a tab `\t` stay readable\n");
  std::string coloured = render_text(r, RenderOptions{std::nullopt, true});
  EXPECT_EQ(coloured.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(coloured.find("x<U+001B>[2J := 1;"), std::string::npos);
}

// A generated name of a million characters is cut in the message, keeping both of its ends; the
// excerpt shows a window of its line.
TEST(ReportText, LongRunsInMessagesAreCut) {
  std::string name = "g" + std::string(1000000, 'q') + "z";
  auto source = file("a.vhd", name + " := 1;\n");
  AnalysisReport r = report(ReportSeverity::Error, "undefined-name", "`" + name + "` is not declared");
  r.location = ReportLocation::from_span(source, 0, static_cast<std::uint32_t>(name.size()));
  std::string text = render_text(r, RenderOptions{});
  EXPECT_EQ(text.substr(0, text.find('\n')), "error[undefined-name]: `g" + std::string(126, 'q') + "..." +
                                                 std::string(30, 'q') + "z` is not declared");
  EXPECT_LT(text.size(), 1000u);

  // A run of exactly the limit stays whole; a cut never splits a character.
  std::string at_limit(256, 'a');
  EXPECT_EQ(render_text(report(ReportSeverity::Error, "c", at_limit), {}), "error[c]: " + at_limit + "\n");
  std::string accented;
  for (int i = 0; i < 200; ++i) accented += "\xc3\xa9";
  std::string head = render_text(report(ReportSeverity::Error, "c", "x" + accented), {});
  EXPECT_EQ(head, "error[c]: x" + accented.substr(0, 126) + "..." + accented.substr(400 - 32) + "\n");
}

TEST(ReportText, RelaxableWarningGetsNoHint) {
  AnalysisReport r = report(ReportSeverity::Warning, "side-effect", "m");
  r.relaxable = true;
  EXPECT_EQ(render_text(r, RenderOptions{}), "warning[side-effect]: m\n");
}

}  // namespace
}  // namespace report
