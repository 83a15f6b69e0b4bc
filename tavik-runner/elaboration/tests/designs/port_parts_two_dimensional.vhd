-- Ports of two-dimensional arrays associated in parts, element by element: a constrained in port, an
-- unconstrained in port that takes the index ranges its parts span, and a constrained out port whose
-- elements drive separate signals.
package p is
  type matrix is array (natural range <>, natural range <>) of bit;
end package;

use work.p.all;
entity show_m is
  port (m : in matrix);
end entity;
architecture a of show_m is
begin
  process (m)
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        report "m(" & integer'image(i) & "," & integer'image(j) & ") = " & bit'image(m(i, j));
      end loop;
    end loop;
  end process;
end architecture;

use work.p.all;
entity show_c is
  port (m : in matrix(0 to 1, 0 to 1));
end entity;
architecture a of show_c is
begin
  process (m)
  begin
    report "c " & bit'image(m(0, 0)) & bit'image(m(0, 1)) & bit'image(m(1, 0)) & bit'image(m(1, 1));
  end process;
end architecture;

use work.p.all;
entity drive is
  port (q : out matrix(1 to 2, 5 downto 4));
end entity;
architecture a of drive is
begin
  q <= ("01", "10") after 2 ns;
end architecture;

use work.p.all;
entity tb is end entity;
architecture a of tb is
  signal a, b, c, d : bit := '0';
  signal e, f, g, h : bit := '1';
begin
  b <= '1';
  c <= '1' after 1 ns;
  u1 : entity work.show_c port map (m(0, 0) => a, m(0, 1) => b, m(1, 0) => c, m(1, 1) => d);
  u2 : entity work.show_m port map (m(2, 3) => a, m(2, 4) => b, m(1, 3) => c, m(1, 4) => d);
  u3 : entity work.drive port map (q(1, 5) => e, q(1, 4) => f, q(2, 5) => g, q(2, 4) => h);
  process (e, f, g, h)
  begin
    report "drive " & bit'image(e) & bit'image(f) & bit'image(g) & bit'image(h);
  end process;
end architecture;
