-- Ports of arrays of arrays associated in parts: a constrained port whose element is associated by slices,
-- unconstrained ports whose unconstrained elements take their bounds from slices of an element, and from
-- the elements of a slice's actual.
package p is
  type word_array is array (natural range <>) of bit_vector;
end package;

use work.p.all;
entity show_w is
  port (w : in word_array);
end entity;
architecture a of show_w is
begin
  process (w)
  begin
    for i in w'range loop
      report "w(" & integer'image(i) & ") = " & to_string(w(i)) & " " & integer'image(w(i)'left) & ":" &
        integer'image(w(i)'right);
    end loop;
  end process;
end architecture;

use work.p.all;
entity show_c is
  port (w : in word_array(0 to 1)(3 downto 0));
end entity;
architecture a of show_c is
begin
  process (w)
  begin
    report "c " & to_string(w(0)) & " " & to_string(w(1));
  end process;
end architecture;

use work.p.all;
entity tb is end entity;
architecture a of tb is
  signal x : bit_vector(3 downto 0) := "1010";
  signal y : bit_vector(3 downto 0) := "0110";
  signal xy : word_array(0 to 1)(3 downto 0) := ("1100", "0011");
begin
  u1 : entity work.show_c port map (w(0) => x, w(1)(3 downto 2) => y(1 downto 0), w(1)(1 downto 0) => "11");
  u2 : entity work.show_w port map (w(0)(0 to 1) => x(1 downto 0), w(0)(2 to 3) => y(3 downto 2));
  u3 : entity work.show_w port map (w(2 to 3) => xy, w(4) => x);
  process
  begin
    wait for 1 ns;
    x <= "0001";
    xy(1) <= "1111";
    wait;
  end process;
end architecture;
