library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity node is
  generic (id : natural);
  port (bus_io : inout std_logic_vector(7 downto 0); own : in std_logic; seen : out natural);
end entity;
architecture a of node is
begin
  bus_io <= std_logic_vector(to_unsigned(16 + id, 8)) when own = '1' else (others => 'Z');
  seen <= to_integer(unsigned(bus_io)) when not is_x(bus_io) else 999;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture t of tb is
  signal data : std_logic_vector(7 downto 0);
  signal owner : std_logic_vector(0 to 3) := "0000";
  signal seen : integer_vector(0 to 3);
  signal pulled : std_logic_vector(3 downto 0);
begin
  g : for i in owner'range generate
    n : entity work.node generic map (id => i) port map (bus_io => data, own => owner(i), seen => seen(i));
    pulled(i) <= 'H';
    gp : if i = 2 generate
      pulled(i) <= '0' when owner(i) = '1' else 'Z';
    end generate;
  end generate;
  data <= (others => 'L');
  process
    procedure show(what : string) is
    begin
      report what & " data=" & to_string(data) & " seen=" & integer'image(seen(0)) & "," & integer'image(seen(3)) & " pulled=" & to_string(pulled);
    end procedure;
  begin
    wait for 1 ns; show("idle");
    owner <= "0010"; wait for 1 ns; show("n2");
    owner <= "1010"; wait for 1 ns; show("n0+n2");
    owner <= "0001"; wait for 1 ns; show("n3");
    wait;
  end process;
end architecture;
