"""The VHDL tokens that the mutation scripts change, and what marks a crash in a program's output."""
import re

TOKEN = re.compile(
    r"--[^\n]*|\"(?:[^\"\n]|\"\")*\"|[bBoOxX]\"[^\"\n]*\"|'.'|\d[\d_]*(?:\.[\d_]+)?(?:[eE][-+]?\d+)?|"
    r"\d+#[0-9a-fA-F_.]+#|[A-Za-z][A-Za-z0-9_]*|<=|>=|/=|:=|=>|\*\*|\?\?|\?=|\?/=|\?<=|\?>=|\?<|\?>|[^\s]"
)
KEYWORDS = {
    "abs", "access", "after", "alias", "all", "and", "architecture", "array", "assert", "attribute", "begin",
    "block", "body", "buffer", "bus", "case", "component", "configuration", "constant", "context", "downto",
    "else", "elsif", "end", "entity", "exit", "file", "for", "function", "generate", "generic", "if", "impure",
    "in", "inertial", "inout", "is", "label", "library", "linkage", "literal", "loop", "map", "mod", "nand",
    "new", "next", "nor", "not", "null", "of", "on", "open", "or", "others", "out", "package", "port",
    "postponed", "procedure", "process", "protected", "pure", "range", "record", "register", "reject", "rem",
    "report", "return", "rol", "ror", "select", "severity", "shared", "signal", "sla", "sll", "sra", "srl",
    "subtype", "then", "to", "transport", "type", "unaffected", "units", "until", "use", "variable", "wait",
    "when", "while", "with", "xnor", "xor",
}
# (numeric_std's DIVMOD reports an "internal error in the division algorithm" of its own after a division by
# zero: that is the design's output)
INTERNAL = re.compile(r"[Ii]nternal error(?! in the division algorithm)|terminate called|Sanitizer|runtime error: |Segmentation fault|std::bad_|"
                      r"std::out_of_range|std::length_error")


def tokenize(text):
    return [(m.start(), m.end(), m.group()) for m in TOKEN.finditer(text) if not m.group().startswith("--")]
