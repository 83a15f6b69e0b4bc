library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal g1, g2 : boolean := false;
  signal d : std_logic_vector(1 downto 0) := "10";
  signal lo, hi : std_logic bus;
  function total (v : integer_vector) return integer is
    variable r : integer := 0;
  begin
    for i in v'range loop
      r := r + v(i);
    end loop;
    return r;
  end function;
  signal acc : total integer bus := 0;
  disconnect all : std_logic after 4 ns;
  disconnect acc : integer after 1 ns;
begin
  blk : block (g1)
  begin
    lo <= guarded d(0) after 1 ns;
    hi <= guarded d(1) after 2 ns;
    acc <= guarded 10 after 2 ns;
  end block;

  blk2 : block (g2)
  begin
    acc <= guarded 1;
  end block;

  manual : process
  begin
    acc <= 100;
    wait for 5 ns;
    acc <= null after 3 ns;
    wait;
  end process;

  stim : process
  begin
    g1 <= true;
    wait for 10 ns;
    g1 <= false;
    g2 <= true;
    wait for 10 ns;
    g2 <= false;
    wait for 10 ns;
    wait;
  end process;

  mon : process (lo, hi, acc)
  begin
    report "lo=" & std_logic'image(lo) & " hi=" & std_logic'image(hi) & " acc=" & integer'image(acc);
  end process;
end architecture sim;
