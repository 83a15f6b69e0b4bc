-- std_logic_1164 conversions and edges: to_x01, to_x01z, to_ux01 and is_x over all nine values, to_bit
-- and to_bitvector with their maps, to_stdlogicvector, resolution of driven signals, and rising_edge
-- and falling_edge of std_ulogic signals through weak and unknown values and of a boolean signal.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  signal wire : std_logic := 'Z';
  signal clk : std_ulogic := '0';
  signal flag : boolean := false;
  signal edges : string(1 to 12) := (others => '.');
  signal n : natural := 1;
  constant steps : std_ulogic_vector := "1L0HX1UZ0W1-";
begin
  -- each value of the steps in turn, one per delta
  drive : process
  begin
    for i in steps'range loop
      clk <= steps(i);
      flag <= not flag;
      wait for 1 ns;
    end loop;
    wait;
  end process;

  watch : process (clk, flag)
  begin
    if rising_edge(clk) then
      edges(n) <= 'r';
      n <= n + 1;
    elsif falling_edge(clk) then
      edges(n) <= 'f';
      n <= n + 1;
    elsif clk'event then
      edges(n) <= '-';
      n <= n + 1;
    end if;
    if rising_edge(flag) then
      report "flag rose at " & time'image(now);
    end if;
  end process;

  -- two drivers on a resolved signal
  wire <= 'H' after 1 ns, '0' after 2 ns, 'Z' after 3 ns;
  wire <= 'L' after 1 ns, '1' after 2 ns, 'W' after 4 ns;

  check : process
    variable all_values : std_ulogic_vector(0 to 8) := "UX01ZWLH-";
    variable b : bit_vector(0 to 8);
  begin
    report "x01 " & to_string(to_x01(all_values)) & " x01z " & to_string(to_x01z(all_values))
      & " ux01 " & to_string(to_ux01(all_values));
    for i in all_values'range loop
      report "v " & std_ulogic'image(all_values(i)) & " " & boolean'image(is_x(all_values(i)))
        & " " & bit'image(to_bit(all_values(i))) & bit'image(to_bit(all_values(i), '1'))
        & " " & std_ulogic'image(to_x01(all_values(i))) & std_ulogic'image(to_ux01(all_values(i)));
    end loop;
    b := to_bitvector(all_values);
    report "bv " & to_string(b) & " " & to_string(to_bitvector(all_values, '1')) & " "
      & boolean'image(is_x(all_values)) & boolean'image(is_x(std_ulogic_vector'("01HL")));
    report "slv " & to_string(to_stdlogicvector(b)) & " " & to_string(to_stdulogicvector(b(0 to 3)))
      & " " & to_string(to_01(all_values(0 to 3), 'H'));
    wait for 500 ps;
    for i in 1 to 4 loop
      report "wire " & std_logic'image(wire);
      wait for 1 ns;
    end loop;
    wait for 10 ns;
    report "edges " & edges & " " & integer'image(n);
    wait;
  end process;
end architecture;
