-- A function with constrained array formals, called in a loop with slices of a length known only at run
-- time: pairs of the right length are counted, and a call with a longer slice stops the run with the
-- length error.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  subtype pair_t is std_ulogic_vector(1 downto 0);

  function differing(a, b : pair_t) return natural is
    variable d : natural := 0;
  begin
    for i in a'range loop
      if a(i) /= b(i) then
        d := d + 1;
      end if;
    end loop;
    return d;
  end function;
begin
  process
    variable bits  : std_ulogic_vector(0 to 15) := "0110100110010110";
    variable total : natural := 0;
    variable width : natural := 1;
  begin
    for k in 0 to 13 loop
      total := total + differing(bits(k to k + width), bits(k + 1 to k + 1 + width));
    end loop;
    report "differing elements of neighbouring pairs: " & integer'image(total);
    width := 2;
    total := total + differing(bits(0 to width), "01");
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
