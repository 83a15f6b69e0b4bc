-- Conversions between integer and real arrays in signal assignments and port maps.
package p is
  type ints_t is array (natural range <>) of integer;
  type reals_t is array (natural range <>) of real;
end package p;

use work.p.all;
entity scale is
  port (a : in reals_t(0 to 2); b : out ints_t(0 to 2));
end entity scale;
architecture a of scale is
begin
  process (a)
  begin
    for i in a'range loop
      b(i) <= integer(a(i) * 1.5);
    end loop;
  end process;
end architecture a;

use work.p.all;
entity tb is
end entity tb;

architecture sim of tb is
  signal n : ints_t(0 to 2) := (1, 2, 3);
  signal r : reals_t(0 to 2);
  signal m : ints_t(0 to 2);
  signal back : reals_t(0 to 2);
begin
  r <= reals_t(n);
  u : entity work.scale port map (a => reals_t(n), reals_t(b) => back);
  process
  begin
    wait for 1 ns;
    report "r " & real'image(r(0)) & " " & real'image(r(2));
    report "back " & real'image(back(0)) & " " & real'image(back(1)) & " " & real'image(back(2));
    n <= (-1, 5, 8);
    wait for 1 ns;
    report "r " & real'image(r(0)) & " " & real'image(r(2));
    report "back " & real'image(back(0)) & " " & real'image(back(1)) & " " & real'image(back(2));
    wait;
  end process;
end architecture sim;
