library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package bits_pkg is
  procedure set_field(variable v : inout std_logic_vector; lsb : natural; f : std_logic_vector);
  procedure reverse_in_place(variable v : inout std_logic_vector);
  procedure shift_in(signal s : inout std_logic_vector; b : std_logic);
  function bit_reverse_str(s : string) return string;
  function interleave(a, b : std_logic_vector) return std_logic_vector;
end package;
package body bits_pkg is
  procedure set_field(variable v : inout std_logic_vector; lsb : natural; f : std_logic_vector) is
    alias nv : std_logic_vector(v'length - 1 downto 0) is v;
    alias nf : std_logic_vector(f'length - 1 downto 0) is f;
  begin
    nv(lsb + nf'high downto lsb) := nf;
  end procedure;
  procedure reverse_in_place(variable v : inout std_logic_vector) is
    alias a : std_logic_vector(0 to v'length - 1) is v;
    variable t : std_logic;
  begin
    for i in 0 to a'length / 2 - 1 loop
      t := a(i);
      a(i) := a(a'high - i);
      a(a'high - i) := t;
    end loop;
  end procedure;
  procedure shift_in(signal s : inout std_logic_vector; b : std_logic) is
  begin
    if s'ascending then
      s <= s(s'left + 1 to s'right) & b;
    else
      s <= s(s'left - 1 downto s'right) & b;
    end if;
  end procedure;
  function bit_reverse_str(s : string) return string is
    alias n : string(s'length downto 1) is s;
    variable r : string(1 to s'length);
  begin
    for i in r'range loop r(i) := n(i); end loop;
    return r;
  end function;
  function interleave(a, b : std_logic_vector) return std_logic_vector is
    alias na : std_logic_vector(a'length - 1 downto 0) is a;
    alias nb : std_logic_vector(b'length - 1 downto 0) is b;
    variable r : std_logic_vector(2 * a'length - 1 downto 0);
  begin
    assert a'length = b'length report "interleave: lengths " & integer'image(a'length) & " and " & integer'image(b'length) severity failure;
    for i in na'range loop
      r(2 * i + 1) := na(i);
      r(2 * i) := nb(i);
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.bits_pkg.all;
entity tb is end;
architecture sim of tb is
  signal sd : std_logic_vector(5 downto 0) := "000000";
  signal su : std_logic_vector(1 to 5) := "00000";
begin
  process
    variable v : std_logic_vector(15 downto 0) := (others => '0');
    variable w : std_logic_vector(3 to 10) := "11110000";
    variable x : std_logic_vector(7 downto 0) := "10110010";
  begin
    set_field(v, 4, "1011");
    set_field(v, 12, x"f");
    report "v " & to_string(v);
    set_field(w, 1, "00");
    report "w " & to_string(w) & " " & integer'image(w'left);
    set_field(x(5 downto 2), 1, "00");
    report "x " & to_string(x);
    reverse_in_place(w);
    report "rev w " & to_string(w);
    reverse_in_place(x(7 downto 4));
    report "rev x " & to_string(x);
    report "str " & bit_reverse_str("abcde") & " " & bit_reverse_str("") & "|" & bit_reverse_str("q");
    report "il " & to_string(interleave("1111", "0000")) & " " & to_string(interleave(x(7 downto 4), w(3 to 6)));
    for i in 0 to 6 loop
      shift_in(sd, std_logic'val(3 - i mod 2));
      shift_in(su, std_logic'val(2 + i mod 2));
      wait for 1 ns;
      report "shift " & to_string(sd) & " " & to_string(su);
    end loop;
    report "il bad " & to_string(interleave("1", "00"));
    wait;
  end process;
end;
