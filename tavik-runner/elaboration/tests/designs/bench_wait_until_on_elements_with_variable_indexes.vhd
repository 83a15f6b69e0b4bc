-- Waits whose conditions index vectors and arrays of records with variables: each wakes on any change of the whole signal and tests the element the index names.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal v : std_logic_vector(0 to 7) := (others => '0');
  type rec_t is record lanes : std_logic_vector(0 to 3); cnt : integer; end record;
  type rec_arr is array (0 to 1) of rec_t;
  signal ra : rec_arr := (others => ((others => '0'), 0));
begin
  stim : process
  begin
    for i in 0 to 7 loop
      wait for 2 ns;
      v(i) <= '1';
    end loop;
    wait for 2 ns;
    ra(1).lanes(2) <= '1';
    wait for 2 ns;
    ra(0).cnt <= 5;
    wait for 2 ns;
    ra(1).lanes(2) <= '0';
    wait;
  end process;
  w : process
    variable i : natural := 5;
    variable j : natural := 1;
  begin
    wait until v(i) = '1';
    report "v(" & integer'image(i) & ") changed at " & time'image(now) & " v=" & to_string(v);
    i := 2;
    wait until v(i) = '0' or v(i + 5) = '1' for 20 ns;
    report "second wait at " & time'image(now) & " v=" & to_string(v);
    wait until ra(j).lanes(j + 1) = '1';
    report "ra lane event at " & time'image(now);
    wait until ra(j).lanes(j + 1) = '0' and ra(0).cnt = 5;
    report "ra cond at " & time'image(now);
    wait;
  end process;
end architecture;
