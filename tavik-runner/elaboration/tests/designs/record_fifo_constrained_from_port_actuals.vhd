-- A shift register of records with unconstrained fields whose store takes its field constraints from the ports' actuals.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type pkt is record
    data : std_logic_vector;
    tag  : unsigned;
  end record;
  type pkt_arr is array (natural range <>) of pkt;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity fifo is
  generic (depth : positive);
  port (clk : in std_logic; din : in pkt; dout : out pkt);
end entity;
architecture a of fifo is
  signal store : pkt_arr(0 to depth - 1)(data(din.data'range), tag(din.tag'range));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      store <= din & store(0 to depth - 2);
    end if;
  end process;
  dout <= store(depth - 1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity tb is
end entity;
architecture t of tb is
  signal clk : std_logic := '0';
  signal i, o : pkt(data(7 downto 0), tag(1 downto 0));
begin
  u : entity work.fifo generic map (depth => 3) port map (clk => clk, din => i, dout => o);
  process
  begin
    for n in 1 to 5 loop
      i <= (data => std_logic_vector(to_unsigned(n * 17, 8)), tag => to_unsigned(n mod 4, 2));
      wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0';
      report "o " & to_hstring(o.data) & " " & to_string(o.tag);
    end loop;
    wait;
  end process;
end architecture;
