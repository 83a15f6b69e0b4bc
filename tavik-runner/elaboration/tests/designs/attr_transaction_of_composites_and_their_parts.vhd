-- 'TRANSACTION of a scalar, a vector, a slice and an element, a record, a field and an element of a field,
-- a two-dimensional array, a resolved vector of two concurrent drivers and ports fed by a slice, a scalar and
-- a field: each starts at '0' and toggles only in the cycles in which one of its own scalar subelements is
-- active. (GHDL starts each at '1' and also toggles an element, a slice or a field, and a port fed by one,
-- when only another part of the signal is active.)
library ieee;
use ieee.std_logic_1164.all;
entity sub is
  port (pv : in bit_vector(0 to 1); ps : in integer; pr_x : in integer);
end entity;
architecture a of sub is
begin
  process (pv'transaction, ps'transaction)
  begin
    report "sub " & time'image(now) & " " & bit'image(pv'transaction) & bit'image(ps'transaction) & bit'image(pv(0)'transaction);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture a of tb is
  type rec is record
    x : integer;
    w : bit_vector(0 to 1);
  end record;
  type mat is array (0 to 1, 0 to 1) of bit;
  signal s : integer := 0;
  signal v : bit_vector(0 to 3) := "0000";
  signal r : rec := (0, "00");
  signal m : mat := (others => (others => '0'));
  signal l : std_logic_vector(0 to 1) := "ZZ";
  signal go : bit := '0';
begin
  u : entity work.sub port map (pv => v(0 to 1), ps => s, pr_x => r.x);
  v(2 to 3) <= "11" when go = '1' else "00";
  l <= "0Z" when go = '1' else "ZZ";
  l <= "Z1" when go = '1' else "ZZ";
  process (v(3)'transaction, l(0)'transaction, r.x'transaction)
  begin
    report "parts " & time'image(now) & " " & bit'image(v(3)'transaction) & bit'image(l(0)'transaction)
      & bit'image(r.x'transaction);
  end process;
  process
    procedure show(tag : string) is
    begin
      report tag & " " & bit'image(s'transaction) & bit'image(v'transaction) & bit'image(v(0 to 1)'transaction) & bit'image(v(3)'transaction)
        & bit'image(r'transaction) & bit'image(r.w'transaction) & bit'image(r.w(1)'transaction) & bit'image(m'transaction) & bit'image(l'transaction) & bit'image(l(0)'transaction);
    end procedure;
  begin
    show("t0");
    go <= '1';
    wait for 1 ns;
    show("t1");
    v(0 to 1) <= "10"; r.w(1) <= '1'; m(1, 0) <= '1';
    wait for 1 ns;
    show("t2");
    s <= 0; r.x <= 0;
    wait for 1 ns;
    show("t3");
    wait;
  end process;
end architecture;
