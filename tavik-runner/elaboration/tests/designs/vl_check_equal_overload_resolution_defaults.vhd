library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package chk_pkg is
  type level_t is (NOTE, WARN, ERR);
  constant DEFAULT_SCOPE : string := "tb";
  procedure check_equal(got : std_ulogic; exp : std_ulogic; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE);
  procedure check_equal(got : boolean; exp : boolean; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE);
  procedure check_equal(got : bit; exp : bit; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE);
  procedure check_equal(got : character; exp : character; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE);
  procedure check_equal(got : unsigned; exp : unsigned; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE);
  procedure check_equal(got : signed; exp : signed; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE);
  procedure check_equal(got : std_ulogic_vector; exp : std_ulogic_vector; msg : string := "";
                        level : level_t := ERR; scope : string := DEFAULT_SCOPE);
  procedure check_equal(got : unsigned; exp : natural; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE);
  procedure check_equal(got : natural; exp : unsigned; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE);
  procedure check_equal(got : signed; exp : integer; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE);
  procedure check_equal(got : integer; exp : integer; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE);
  procedure check_equal(got : string; exp : string; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE);
  procedure check_equal(got : time; exp : time; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE);
  procedure check(cond : boolean; msg : string := ""; level : level_t := ERR);
  procedure check(cond : std_ulogic; msg : string := ""; level : level_t := ERR);
  impure function error_count return natural;
end package;

package body chk_pkg is
  type counter_t is protected
    procedure bump;
    impure function get return natural;
  end protected;

  type counter_t is protected body
    variable n : natural := 0;
    procedure bump is
    begin
      n := n + 1;
    end procedure;
    impure function get return natural is
    begin
      return n;
    end function;
  end protected body;

  shared variable errors : counter_t;

  procedure result(ok : boolean; kind, got, exp, msg : string; level : level_t; scope : string) is
  begin
    if ok then
      report scope & ": " & kind & " ok " & got & " " & msg;
    else
      if level = ERR then
        errors.bump;
      end if;
      report scope & ": " & kind & " " & level_t'image(level) & " got " & got & " exp " & exp & " " & msg
        severity warning;
    end if;
  end procedure;

  procedure check_equal(got : std_ulogic; exp : std_ulogic; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "sul", std_ulogic'image(got), std_ulogic'image(exp), msg, level, scope);
  end procedure;

  procedure check_equal(got : boolean; exp : boolean; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "bool", boolean'image(got), boolean'image(exp), msg, level, scope);
  end procedure;

  procedure check_equal(got : bit; exp : bit; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "bit", bit'image(got), bit'image(exp), msg, level, scope);
  end procedure;

  procedure check_equal(got : character; exp : character; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "char", character'image(got), character'image(exp), msg, level, scope);
  end procedure;

  procedure check_equal(got : unsigned; exp : unsigned; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "uns", to_string(got), to_string(exp), msg, level, scope);
  end procedure;

  procedure check_equal(got : signed; exp : signed; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "sgn", to_string(got), to_string(exp), msg, level, scope);
  end procedure;

  procedure check_equal(got : std_ulogic_vector; exp : std_ulogic_vector; msg : string := "";
                        level : level_t := ERR; scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "sulv", to_string(got), to_string(exp), msg, level, scope);
  end procedure;

  procedure check_equal(got : unsigned; exp : natural; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "uns/nat", to_string(got), integer'image(exp), msg, level, scope);
  end procedure;

  procedure check_equal(got : natural; exp : unsigned; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "nat/uns", integer'image(got), to_string(exp), msg, level, scope);
  end procedure;

  procedure check_equal(got : signed; exp : integer; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "sgn/int", to_string(got), integer'image(exp), msg, level, scope);
  end procedure;

  procedure check_equal(got : integer; exp : integer; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "int", integer'image(got), integer'image(exp), msg, level, scope);
  end procedure;

  procedure check_equal(got : string; exp : string; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "str", got, exp, msg, level, scope);
  end procedure;

  procedure check_equal(got : time; exp : time; msg : string := ""; level : level_t := ERR;
                        scope : string := DEFAULT_SCOPE) is
  begin
    result(got = exp, "time", time'image(got), time'image(exp), msg, level, scope);
  end procedure;

  procedure check(cond : boolean; msg : string := ""; level : level_t := ERR) is
  begin
    result(cond, "check", "", "", msg, level, DEFAULT_SCOPE);
  end procedure;

  procedure check(cond : std_ulogic; msg : string := ""; level : level_t := ERR) is
  begin
    check(cond = '1', "(std_ulogic) " & msg, level);
  end procedure;

  impure function error_count return natural is
  begin
    return errors.get;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.chk_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal sl : std_logic := '1';
  signal slv : std_logic_vector(3 downto 0) := "1010";
  signal u : unsigned(3 downto 0) := "0110";
  signal s : signed(3 downto 0) := "1110";
  signal b : bit := '1';
  signal flag : boolean := true;
begin
  process
    variable c : character := 'q';
  begin
    check_equal(sl, '1');
    check_equal(b, '0', "bit literal by type of got");
    check_equal(c, 'q', scope => "chars");
    check_equal(flag, false, level => WARN);
    check_equal(slv, "1010", "string literal by type of got");
    check_equal(u, "0110");
    check_equal(u, 6, msg => "natural exp");
    check_equal(6, u);
    check_equal(s, -2);
    check_equal(s, "1110", scope => "sgn", level => NOTE);
    check_equal(got => s, exp => to_signed(-3, 4), msg => "named", scope => "named");
    check_equal(exp => 7, got => u, level => WARN);
    check_equal(slv, std_ulogic_vector'(x"A"), "qualified");
    check_equal(std_logic_vector(u), slv(3 downto 0), "converted");
    check_equal(u + 1, u(3 downto 1) & '1', "expressions");
    check_equal(slv(1), sl, "element");
    check_equal(to_integer(u), 6);
    check_equal(string'("abc"), "abc", "strings");
    check_equal(now, 0 ns, "time");
    check_equal(slv(3 downto 2) = "10", true, "condition");
    check(sl);
    check(u = 6, "u is 6");
    check(slv = "1011", "slv is 1011", WARN);
    check((sl and not slv(0)) ?= '1', "matching");
    check_equal(got => error_count, exp => 0, msg => "before the last");
    check_equal(error_count, 2, "after one more error", scope => "final");
    report "errors " & integer'image(error_count);
    wait;
  end process;
end architecture;
