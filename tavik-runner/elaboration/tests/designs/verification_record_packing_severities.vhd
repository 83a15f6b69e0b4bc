-- Instruction records packed into words and back, checked through a protected checker passed to a
-- package procedure as an inout variable, with assertion and report severities held in variables.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pack_pkg is
  type opcode_t is (NOP, LOAD, STORE, JUMP, HALT);
  type instr_t is record
    op : opcode_t;
    rd : unsigned(3 downto 0);
    imm : signed(7 downto 0);
    valid : std_logic;
  end record;
  constant INSTR_BITS : natural := 3 + 4 + 8 + 1;
  subtype instr_word_t is std_logic_vector(INSTR_BITS - 1 downto 0);

  function pack(i : instr_t) return instr_word_t;
  function unpack(w : instr_word_t) return instr_t;
  function image(i : instr_t) return string;
  function repeat(s : string; n : natural) return string;
  function fill(n : natural; v : std_logic) return std_logic_vector;

  type checker_t is protected
    procedure set_severity(s : severity_level);
    procedure check(cond : boolean; msg : string);
    impure function failures return natural;
  end protected;

  procedure run_check(variable c : inout checker_t; got, want : instr_t);
end package;

package body pack_pkg is
  function pack(i : instr_t) return instr_word_t is
    variable w : instr_word_t;
  begin
    w := std_logic_vector(to_unsigned(opcode_t'pos(i.op), 3)) & std_logic_vector(i.rd)
         & std_logic_vector(i.imm) & i.valid;
    return w;
  end function;

  function unpack(w : instr_word_t) return instr_t is
    variable i : instr_t;
    variable code : natural;
  begin
    code := to_integer(unsigned(w(w'high downto w'high - 2)));
    if code > opcode_t'pos(opcode_t'high) then
      i.op := NOP;
    else
      i.op := opcode_t'val(code);
    end if;
    i.rd := unsigned(w(12 downto 9));
    i.imm := signed(w(8 downto 1));
    i.valid := w(0);
    return i;
  end function;

  function image(i : instr_t) return string is
  begin
    return opcode_t'image(i.op) & " r" & integer'image(to_integer(i.rd)) & ", " & integer'image(to_integer(i.imm))
      & " (" & std_logic'image(i.valid) & ")";
  end function;

  function repeat(s : string; n : natural) return string is
  begin
    if n = 0 then
      return "";
    end if;
    return s & repeat(s, n - 1);
  end function;

  function fill(n : natural; v : std_logic) return std_logic_vector is
  begin
    return (n - 1 downto 0 => v);
  end function;

  type checker_t is protected body
    variable sev : severity_level := error;
    variable n : natural := 0;
    procedure set_severity(s : severity_level) is
    begin
      sev := s;
    end procedure;
    procedure check(cond : boolean; msg : string) is
    begin
      if not cond then
        n := n + 1;
      end if;
      assert cond report msg severity sev;
    end procedure;
    impure function failures return natural is
    begin
      return n;
    end function;
  end protected body;

  procedure run_check(variable c : inout checker_t; got, want : instr_t) is
  begin
    c.check(got = want, "got " & image(got) & ", want " & image(want));
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pack_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type program_t is array (natural range <>) of instr_t;
  constant PROGRAM : program_t := (
    (LOAD, x"1", to_signed(-5, 8), '1'),
    (STORE, x"2", to_signed(100, 8), '1'),
    (JUMP, x"F", to_signed(-128, 8), '0'),
    (NOP, x"0", to_signed(0, 8), 'X'),
    (HALT, x"7", to_signed(127, 8), '1'));
  signal word_s : instr_word_t := (others => '0');
  signal instr_s : instr_t;
  alias op_s is instr_s.op;
begin
  instr_s <= unpack(word_s);

  process
    variable checker : checker_t;
    variable w : instr_word_t;
    variable back : instr_t;
    variable levels : severity_level;
  begin
    report "program of " & integer'image(PROGRAM'length) & " instructions, " & integer'image(instr_word_t'length)
      & " bits each, element width " & integer'image(PROGRAM(PROGRAM'low).imm'length);
    for k in PROGRAM'range loop
      w := pack(PROGRAM(k));
      word_s <= w;
      wait for 1 ns;
      back := unpack(w);
      run_check(checker, back, PROGRAM(k));
      checker.check(instr_s = PROGRAM(k), "signal path " & image(instr_s));
      report integer'image(k) & ": " & to_hstring(w) & " " & to_string(w) & " -> " & image(instr_s) & " op_s "
        & opcode_t'image(op_s);
    end loop;
    -- a word with an opcode no instruction has
    word_s <= "111" & fill(13, '0');
    wait for 1 ns;
    report "bad opcode decodes as " & image(instr_s) & " " & repeat("-", 3) & repeat("ab", 2) & "|" & repeat("x", 0) & "|";
    checker.set_severity(warning);
    checker.check(instr_s.op = HALT, "warning level check");
    checker.set_severity(note);
    checker.check(false, "note level check");
    for s in severity_level'low to error loop
      levels := s;
      report "level " & severity_level'image(levels) severity levels;
    end loop;
    report "failures " & integer'image(checker.failures);
    assert checker.failures = 2 report "unexpected failure count";
    std.env.stop;
    wait;
  end process;
end architecture;
