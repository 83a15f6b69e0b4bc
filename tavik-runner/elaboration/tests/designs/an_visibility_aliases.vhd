-- Declarations made visible by two use clauses: an explicit "=" beside the implicit one of another
-- package, aliases of a type, a literal and a function with signatures, defaults and named actuals,
-- physical units, user-defined attributes and selected forms of assignments.
library ieee;
use ieee.std_logic_1164.all;
package a_pkg is
  type state_t is (idle, run, halt);
  type cfg_t is record
    mode : state_t;
    level : natural;
  end record;
  type distance is range 0 to 1000000000 units
    um;
    mm = 1000 um;
    m = 1000 mm;
  end units;
  function describe(s : state_t) return string;
  attribute tag : string;
  constant default_cfg : cfg_t := (idle, 0);
end package;
package body a_pkg is
  function describe(s : state_t) return string is
  begin
    return "state:" & state_t'image(s);
  end function;
end package body;

use work.a_pkg.all;
package b_pkg is
  function "="(l, r : cfg_t) return boolean;
  function describe(c : cfg_t) return string;
  alias st is work.a_pkg.state_t;
  alias go is work.a_pkg.run [return work.a_pkg.state_t];
  alias say is work.a_pkg.describe [state_t return string];
  procedure configure(variable c : out cfg_t; mode : state_t := run; level : natural := 3);
end package;
package body b_pkg is
  function "="(l, r : cfg_t) return boolean is
  begin
    return l.mode = r.mode;
  end function;
  function describe(c : cfg_t) return string is
  begin
    return "cfg(" & state_t'image(c.mode) & "," & integer'image(c.level) & ")";
  end function;
  procedure configure(variable c : out cfg_t; mode : state_t := run; level : natural := 3) is
  begin
    c := (mode => mode, level => level);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.a_pkg.all;
use work.b_pkg.all;
entity tb is
  attribute tag of tb : entity is "top";
end entity;

architecture sim of tb is
  signal sel : std_logic_vector(2 downto 0) := "101";
  attribute tag of sel : signal is "select";
  function describe(n : natural) return string is
  begin
    return "n=" & integer'image(n);
  end function;
begin
  process
    variable c1, c2 : cfg_t;
    variable s : st := go;
    variable d : distance := 2 m + 5 mm;
    variable word : string(1 to 3) := "abc";
    variable code : natural;
    variable r : unsigned(3 downto 0);
  begin
    configure(c1);
    configure(c2, level => 9);
    report "eq " & boolean'image(c1 = c2) & " " & describe(c1) & " " & describe(c2) & " " & say(s) & " " & describe(7);
    configure(c2, halt, 1);
    report "ne " & boolean'image(c1 /= c2) & " " & describe(c2.mode) & " " & describe(default_cfg);
    report "dist " & distance'image(d) & " pos " & integer'image(distance'pos(d)) & " mm " & integer'image(d / mm) &
      " val " & distance'image(distance'val(42));
    report "tags " & tb'tag & " " & sel'tag & " " & sel'simple_name & " " & sel'path_name & " " & state_t'image(state_t'succ(idle)) &
      " " & integer'image(state_t'pos(halt)) & " " & state_t'image(state_t'val(1)) & " " & state_t'image(state_t'high);
    case word is
      when "abc" => code := 1;
      when "xyz" => code := 2;
      when others => code := 0;
    end case;
    if std_match(sel, "1-1") then
      r := x"A";
    elsif std_match(sel, "0--") then
      r := x"5";
    else
      r := x"0";
    end if;
    s := run when code = 1 else idle;
    r(0) := '1' when sel = "101" else '0';
    report "code " & integer'image(code) & " r " & to_hstring(r) & " s " & state_t'image(s) &
      " agg " & to_string(std_logic_vector'(sel & (1 downto 0 => '0'))) & " " & to_string(unsigned'(r(3 downto 2) & "11"));
    wait;
  end process;
end architecture;
