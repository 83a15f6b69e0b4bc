-- Check procedures overloaded on the checked type with defaulted message and level; the level type reuses the names of SEVERITY_LEVEL, mapped through an array indexed by it.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package check_pkg is
  type log_level_t is (DEBUG, NOTE, WARNING, ERROR, FAILURE);
  type level_map_t is array (log_level_t) of severity_level;
  constant TO_SEV : level_map_t := (DEBUG => NOTE, NOTE => NOTE, WARNING => WARNING, ERROR => ERROR, FAILURE => FAILURE);
  procedure check(got, exp : integer; msg : string := "int"; lvl : log_level_t := ERROR);
  procedure check(got, exp : std_logic_vector; msg : string := "slv"; lvl : log_level_t := ERROR);
  procedure check(got, exp : unsigned; msg : string := "uns"; lvl : log_level_t := ERROR);
  procedure check(got, exp : boolean; msg : string := "bool"; lvl : log_level_t := ERROR);
  procedure check(got : std_logic; exp : std_logic; msg : string := "sl"; lvl : log_level_t := ERROR);
  procedure check(got, exp : string; msg : string := "str"; lvl : log_level_t := ERROR);
  procedure check(cond : boolean; msg : string := "cond"; lvl : log_level_t := ERROR);
  function to_string(l : log_level_t) return string;
  alias str is to_string [integer return string];
end package;
package body check_pkg is
  procedure emit(pass : boolean; msg : string; lvl : log_level_t; detail : string) is
  begin
    if pass then
      report "PASS " & msg & " " & detail;
    else
      report "FAIL[" & to_string(lvl) & "] " & msg & " " & detail severity TO_SEV(lvl);
    end if;
  end procedure;
  procedure check(got, exp : integer; msg : string := "int"; lvl : log_level_t := ERROR) is
  begin emit(got = exp, msg, lvl, str(got) & " vs " & str(exp)); end procedure;
  procedure check(got, exp : std_logic_vector; msg : string := "slv"; lvl : log_level_t := ERROR) is
  begin emit(got = exp, msg, lvl, to_string(got) & " vs " & to_string(exp)); end procedure;
  procedure check(got, exp : unsigned; msg : string := "uns"; lvl : log_level_t := ERROR) is
  begin emit(got = exp, msg, lvl, to_string(got) & " vs " & to_string(exp)); end procedure;
  procedure check(got, exp : boolean; msg : string := "bool"; lvl : log_level_t := ERROR) is
  begin emit(got = exp, msg, lvl, boolean'image(got) & " vs " & boolean'image(exp)); end procedure;
  procedure check(got : std_logic; exp : std_logic; msg : string := "sl"; lvl : log_level_t := ERROR) is
  begin emit(got = exp, msg, lvl, std_logic'image(got) & " vs " & std_logic'image(exp)); end procedure;
  procedure check(got, exp : string; msg : string := "str"; lvl : log_level_t := ERROR) is
  begin emit(got = exp, msg, lvl, '"' & got & """ vs """ & exp & '"'); end procedure;
  procedure check(cond : boolean; msg : string := "cond"; lvl : log_level_t := ERROR) is
  begin emit(cond, msg, lvl, ""); end procedure;
  function to_string(l : log_level_t) return string is
    constant img : string := log_level_t'image(l);
  begin
    return img(img'low to img'low + 2);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.check_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal s : std_logic_vector(3 downto 0) := "1010";
begin
  process
    variable u : unsigned(3 downto 0) := "0110";
    variable lvl : log_level_t := WARNING;
    variable cnt : integer_vector(0 to 4) := (others => 0);
  begin
    check(1 + 1, 2);
    check(5, 6, "five", WARNING);
    check(s, "1010");
    check(s, "1011", lvl => NOTE);
    check(u + 1, "0111");
    check(u, to_unsigned(7, 4), msg => "u7");
    check(true, false, "bools", ERROR);
    check('1', '1');
    check(s(0), s(1), "bits", DEBUG);
    check(string'("abc"), "abd");
    check(s = "1010", "cond");
    check(cond => false, lvl => lvl);
    report "sev of ERROR " & severity_level'image(TO_SEV(ERROR)) & " pos " & integer'image(log_level_t'pos(ERROR)) &
           " sev pos " & integer'image(severity_level'pos(ERROR)) & " q " & severity_level'image(severity_level'(WARNING));
    report "str alias " & str(42) & " lvl " & to_string(log_level_t'(FAILURE)) & " " & to_string(lvl);
    cnt(log_level_t'pos(ERROR)) := 3;
    report "cnt " & integer'image(cnt(log_level_t'pos(ERROR)));
    wait;
  end process;
end architecture;
