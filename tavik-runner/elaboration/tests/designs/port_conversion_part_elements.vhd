package p is
  type item is record
    code : bit_vector(3 downto 0);
    level : real;
  end record;
  type items is array (0 to 1) of item;
  type grid is array (0 to 1, 0 to 1) of real;
  function to_int (b : bit_vector) return integer;
end package;

package body p is
  function to_int (b : bit_vector) return integer is
    variable n : integer := 0;
  begin
    for i in b'range loop
      n := n * 2;
      if b(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body;

use work.p.all;
entity src is
  port (r : out items := (others => ("0000", 0.0)); g : out grid := (others => (others => 0.0)));
end entity;

architecture a of src is
begin
  r <= (("1010", 1.5), ("0011", -2.25)) after 1 ns;
  g <= ((0.25, 1.75), (2.75, 3.25)) after 1 ns;
end architecture;

use work.p.all;
entity tb is
end entity;

architecture a of tb is
  signal c0, c1, l0, l1, g00, g01, g10, g11 : integer;
begin
  u : entity work.src
    port map (to_int(r(0).code) => c0, integer(r(0).level) => l0, to_int(r(1).code) => c1,
              integer(r(1).level) => l1, integer(g(0, 0)) => g00, integer(g(0, 1)) => g01,
              integer(g(1, 0)) => g10, integer(g(1, 1)) => g11);
  process
  begin
    wait for 2 ns;
    report integer'image(c0) & " " & integer'image(l0) & " " & integer'image(c1) & " " & integer'image(l1) &
           " " & integer'image(g00) & " " & integer'image(g01) & " " & integer'image(g10) & " " &
           integer'image(g11);
    wait;
  end process;
end architecture;
