library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal d : std_logic_vector(7 downto 0) := x"00";
  alias r : std_logic_vector(0 to 7) is d;
  alias r_hi : std_logic_vector(1 to 4) is d(7 downto 4);
  alias r_lo is r(4 to 7);
  alias r_lo_bit is r_lo(4);

  type pair_t is record
    a : integer;
    b : std_logic_vector(3 downto 0);
  end record;
  signal p : pair_t := (a => 0, b => "0000");
  alias pa is p.a;
  alias pb : std_logic_vector(0 to 3) is p.b;
  alias pb1 is p.b(1);
begin
  watch : process (r_hi, pb)
  begin
    report "r_hi=" & to_string(r_hi) & " r_hi(1)=" & std_logic'image(r_hi(1)) & " pb=" & to_string(pb);
  end process;

  watch_a : process (pa)
  begin
    report "pa=" & integer'image(pa);
  end process;

  stimulus : process
  begin
    r(0) <= '1';
    r(6 to 7) <= "11";
    wait for 1 ns;
    report "d=" & to_string(d) & " r=" & to_string(r) & " r'left=" & integer'image(r'left) &
      " r_lo=" & to_string(r_lo) & " r_lo(5)=" & std_logic'image(r_lo(5)) & " r_lo_bit=" & std_logic'image(r_lo_bit);
    r_hi(2 to 3) <= "11";
    wait for 1 ns;
    report "d=" & to_string(d) & " r_hi'range=" & integer'image(r_hi'left) & " to " & integer'image(r_hi'right);
    pa <= 7;
    pb(0) <= '1';
    pb1 <= '1';
    wait for 1 ns;
    report "p.b=" & to_string(p.b) & " p.a=" & integer'image(p.a);
    wait;
  end process;
end architecture;
