-- Message building as test bench logs do it: padded columns, to_string of reals with digits and formats,
-- times in chosen units, hex and octal images of odd widths, images of records and enumerations through
-- functions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type state_t is (idle, busy, done_ok, done_err);
  type txn_t is record
    id : natural;
    state : state_t;
    data : unsigned(10 downto 0);
    at : time;
  end record;

  function pad_left(s : string; width : natural; fill : character := ' ') return string is
  begin
    if s'length >= width then
      return s;
    end if;
    return (1 to width - s'length => fill) & s;
  end function;

  function pad_right(s : string; width : natural) return string is
    variable r : string(1 to maximum(width, s'length)) := (others => '.');
  begin
    r(1 to s'length) := s;
    return r;
  end function;

  function image(t : txn_t) return string is
  begin
    return "txn#" & pad_left(integer'image(t.id), 3, '0') & " " & pad_right(state_t'image(t.state), 8)
      & " 0x" & to_hstring(t.data) & " o" & to_ostring(t.data) & " @" & to_string(t.at, ns);
  end function;

  function columns(a, b, c : string) return string is
  begin
    return "|" & pad_right(a, 6) & "|" & pad_left(b, 6) & "|" & c & "|";
  end function;
begin
  process
    variable t : txn_t := (7, busy, to_unsigned(1234, 11), 12.5 ns);
    variable s : signed(6 downto 0) := to_signed(-37, 7);
    variable v : std_logic_vector(4 downto 0) := "1Z0X1";
    variable r : real := 3.14159265;
    constant flags : boolean_vector(0 to 1) := (true, false);
    constant ints : integer_vector(0 to 1) := (3, -1);
  begin
    report image(t);
    t.state := done_err;
    t.id := 123;
    t.at := 2 us;
    report image(t);
    report columns("name", "42", "end") & columns("longername", "1234567", "");
    report "signed " & to_string(s) & " hex " & to_hstring(s) & " oct " & to_ostring(s);
    report "slv " & to_string(v) & " hex " & to_hstring(v) & " oct " & to_ostring(v);
    report "real " & to_string(r, 3) & " " & to_string(-r, 0) & " " & to_string(r, "%8.2f") & " "
      & to_string(1.0e10, "%e");
    report "times " & to_string(1500 ps, ns) & " " & to_string(3 ms, us) & " " & to_string(42 fs) & " "
      & time'image(5 ns);
    report "enum " & state_t'image(state_t'succ(idle)) & " " & to_string(state_t'pos(done_ok)) & " "
      & state_t'image(state_t'value("DONE_OK")) & " bool " & to_string(true) & " char " & to_string('x');
    report "bits " & to_string(bit_vector'("0110")) & " " & to_hstring(bit_vector'("0110101"))
      & " bool vec " & to_string(flags(0)) & " int vec "
      & to_string(ints(1));
    wait;
  end process;
end architecture;
