-- A vector signal and an integer vector signal, each driven by one process from values of several
-- layouts (constants, concatenations, slices of both directions, function results, another signal),
-- read back after each delta; then an assignment of a value of another length, which fails.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture test of tb is
  type int_vector is array (natural range <>) of integer;
  signal v : std_logic_vector(7 downto 0) := x"01";
  signal w : std_logic_vector(0 to 7);
  signal n : int_vector(1 to 3) := (1, 2, 3);
  constant k : std_logic_vector(7 downto 0) := x"A5";
  function reversed(x : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(x'reverse_range);
  begin
    for i in x'range loop
      r(i) := x(i);
    end loop;
    return r;
  end function;
begin
  process is
    variable u : std_logic_vector(3 downto 0) := "1100";
    variable cut : natural := 3;
  begin
    v <= k;
    wait for 1 ns;
    report "constant " & to_hstring(v);
    v <= v(3 downto 0) & u;
    wait for 0 ns;
    report "concatenation " & to_hstring(v);
    v <= u & v(7 downto 4);
    n <= (n(2), n(3), n(1) + 10);
    wait for 0 ns;
    report "concatenation " & to_hstring(v) & " integers " & integer'image(n(1)) & integer'image(n(2)) &
           integer'image(n(3));
    w <= v;
    wait for 0 ns;
    report "other direction " & to_hstring(w) & " " & std_logic'image(w(0));
    v <= reversed(w);
    n <= n(2 to 3) & 7;
    wait for 1 ns;
    report "function result " & to_hstring(v) & " integers " & integer'image(n(1)) & integer'image(n(2)) &
           integer'image(n(3));
    for i in 1 to 4 loop
      v <= v(6 downto 0) & v(7);
      wait for 0 ns;
    end loop;
    report "rotated " & to_hstring(v);
    v <= v;
    wait for 0 ns;
    report "unchanged " & to_hstring(v) & " event " & boolean'image(v'event);
    v <= w(0 to cut) & w(0 to cut);
    wait for 1 ns;
    report "halves " & to_hstring(v);
    v <= w(0 to cut);
    wait for 1 ns;
    report "not reached";
    wait;
  end process;
end architecture test;
