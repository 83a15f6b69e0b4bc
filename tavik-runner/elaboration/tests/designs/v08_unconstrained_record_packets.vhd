-- Records with unconstrained elements, constrained by subtypes, by their initial values and by port
-- actuals; aggregates for them, 'element of the elements and a packet transfer over a port of such a
-- record.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pkt_types is
  type word_array is array (natural range <>) of std_logic_vector;
  type packet_t is record
    header : std_logic_vector;
    payload : word_array;
    valid : std_logic;
  end record;
  subtype small_packet is packet_t(header(3 downto 0), payload(0 to 1)(7 downto 0));
  function describe(p : packet_t) return string;
  function checksum(p : packet_t) return std_logic_vector;
end package;

package body pkt_types is
  function describe(p : packet_t) return string is
    variable words : string(1 to p.payload'length * ((p.payload'element'length + 3) / 4 + 1));
    variable at : positive := 1;
  begin
    for i in p.payload'range loop
      words(at to at + (p.payload'element'length + 3) / 4) := to_hstring(p.payload(i)) & ".";
      at := at + (p.payload'element'length + 3) / 4 + 1;
    end loop;
    return "[" & to_string(p.header) & "|" & words & "|" & std_logic'image(p.valid) & "]";
  end function;

  function checksum(p : packet_t) return std_logic_vector is
    variable sum : p.payload'element := (others => '0');
  begin
    for i in p.payload'range loop
      sum := sum xor p.payload(i);
    end loop;
    return sum;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.pkt_types.all;

entity sink is
  port (clk : in std_logic; pkt : in packet_t; seen : out natural);
end entity;

architecture rtl of sink is
begin
  process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) and pkt.valid = '1' then
      n := n + 1;
      report "sink got " & describe(pkt) & " sum " & to_hstring(checksum(pkt));
      seen <= n;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_types.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal bus_pkt : packet_t(header(7 downto 0), payload(0 to 2)(15 downto 0));
  signal seen : natural := 0;
begin
  u_sink : entity work.sink port map (clk, bus_pkt, seen);

  process
    constant p1 : small_packet := (header => "1010", payload => (x"12", x"34"), valid => '1');
    variable p2 : packet_t(header(1 to 2), payload(5 downto 3)(3 downto 0));
    constant p3 : packet_t := (header => "110", payload => (0 => "01", 1 => "10"), valid => 'H');
  begin
    report "p1 " & describe(p1) & " sum " & to_hstring(checksum(p1));
    p2 := (header => "01", payload => (others => x"9"), valid => '0');
    p2.payload(4) := x"6";
    report "p2 " & describe(p2) & " payload left " & integer'image(p2.payload'left)
      & " header " & integer'image(p2.header'left);
    report "p3 " & describe(p3) & " " & integer'image(p3.payload'length) & "x"
      & integer'image(p3.payload'element'length);
    for i in 1 to 3 loop
      bus_pkt <= (header => std_logic_vector(to_unsigned(i, 8)),
                  payload => (x"00FF", std_logic_vector(to_unsigned(i * 257, 16)), x"F0F0"),
                  valid => '0');
      bus_pkt.valid <= '1' when i /= 2 else '0';
      wait for 1 ns;
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
    end loop;
    wait for 1 ns;
    report "seen " & integer'image(seen);
    wait;
  end process;
end architecture;
