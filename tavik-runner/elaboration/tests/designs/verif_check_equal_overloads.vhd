library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package check_pkg is
  procedure check_equal(got, expected : integer; msg : string := "");
  procedure check_equal(got, expected : unsigned; msg : string := "");
  procedure check_equal(got, expected : std_logic_vector; msg : string := "");
  procedure check_equal(got, expected : string; msg : string := "");
  procedure check_equal(got : unsigned; expected : natural; msg : string := "");
  impure function error_count return natural;
  impure function pass_count return natural;
end package;

package body check_pkg is
  type counter_t is protected
    procedure pass;
    procedure fail;
    impure function passes return natural;
    impure function fails return natural;
  end protected;
  type counter_t is protected body
    variable p, f : natural := 0;
    procedure pass is begin p := p + 1; end procedure;
    procedure fail is begin f := f + 1; end procedure;
    impure function passes return natural is begin return p; end function;
    impure function fails return natural is begin return f; end function;
  end protected body;
  shared variable counts : counter_t;

  procedure result(ok : boolean; got, expected, msg : string) is
  begin
    if ok then
      counts.pass;
    else
      counts.fail;
      report "check_equal failed" & msg & " - got " & got & ", expected " & expected severity error;
    end if;
  end procedure;

  function prefix(msg : string) return string is
  begin
    if msg'length = 0 then return ""; end if;
    return " [" & msg & "]";
  end function;

  procedure check_equal(got, expected : integer; msg : string := "") is
  begin
    result(got = expected, integer'image(got), integer'image(expected), prefix(msg));
  end procedure;
  procedure check_equal(got, expected : unsigned; msg : string := "") is
  begin
    result(got = expected, to_string(got) & " (" & to_hstring(got) & ")",
           to_string(expected) & " (" & to_hstring(expected) & ")", prefix(msg));
  end procedure;
  procedure check_equal(got, expected : std_logic_vector; msg : string := "") is
  begin
    result(got = expected, to_string(got), to_string(expected), prefix(msg));
  end procedure;
  procedure check_equal(got, expected : string; msg : string := "") is
  begin
    result(got = expected, '"' & got & '"', '"' & expected & '"', prefix(msg));
  end procedure;
  procedure check_equal(got : unsigned; expected : natural; msg : string := "") is
  begin
    result(to_integer(got) = expected, integer'image(to_integer(got)), integer'image(expected), prefix(msg));
  end procedure;
  impure function error_count return natural is begin return counts.fails; end function;
  impure function pass_count return natural is begin return counts.passes; end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.check_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, b : unsigned(7 downto 0) := (others => '0');
  signal sum : unsigned(8 downto 0);
begin
  sum <= resize(a, 9) + resize(b, 9);

  process
  begin
    check_equal(3 + 4, 7, "int");
    check_equal(-5, -5);
    a <= x"7F"; b <= x"01";
    wait for 1 ns;
    check_equal(sum, "010000000", "sum vector");
    check_equal(sum, 128, "sum natural");
    check_equal(std_logic_vector(sum(7 downto 0)), "10000000");
    check_equal(string'("abc"), "abc", "string");
    -- deliberate mismatches
    check_equal(sum, 129, "off by one");
    check_equal(std_logic_vector(a), "0111111X", "with X");
    check_equal(string'("hello"), "world");
    check_equal(unsigned'(x"A5"), unsigned'(x"5A"), "hex");
    a <= x"FF"; b <= x"FF";
    wait for 1 ns;
    check_equal(sum, 510, "max");
    report "passes=" & integer'image(pass_count) & " errors=" & integer'image(error_count);
    if error_count /= 4 then
      report "unexpected error count" severity failure;
    end if;
    std.env.stop(error_count);
    wait;
  end process;
end architecture;
