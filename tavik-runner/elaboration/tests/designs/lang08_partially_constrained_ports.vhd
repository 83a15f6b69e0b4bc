library ieee;
use ieee.std_logic_1164.all;
package p is
  type slv_array is array (natural range <>) of std_logic_vector;
end package;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity part is
  port (a : in slv_array(0 to 3)(open); b : in slv_array(open)(7 downto 0); o : out slv_array(0 to 1)(open));
end entity;
architecture x of part is
begin
  o(0) <= a(0) xor a(3);
  o(1) <= (o(1)'range => b(b'right)(0));
  process (a, b) begin
    report "a " & integer'image(a'length) & "x" & integer'image(a(0)'length) & " " & integer'image(a(0)'left)
      & " b " & integer'image(b'length) & "x" & integer'image(b(b'left)'length) & " " & integer'image(b'left)
      & " o " & integer'image(o(0)'length);
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  signal a : slv_array(0 to 3)(2 to 4) := (others => "000");
  signal b : slv_array(5 to 6)(7 downto 0) := (x"01", x"02");
  signal o : slv_array(0 to 1)(2 downto 0);
begin
  u: entity work.part port map (a, b, o);
  process begin
    a <= ("101", "000", "000", "011");
    b(6) <= x"03";
    wait for 1 ns;
    report "o " & to_string(o(0)) & " " & to_string(o(1));
    wait;
  end process;
end architecture;
