-- Generates over the ranges of unconstrained ports and record fields of ports, and slices by the 'ELEMENT
-- range of an unconstrained array port, computed while the instance elaborates.
library ieee;
use ieee.std_logic_1164.all;
package p is
  type req_t is record
    addr : std_logic_vector;
    data : std_logic_vector;
    we : std_logic;
  end record;
  type slv_array is array (natural range <>) of std_logic_vector;
end package;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity mem is
  port (clk : in std_logic; req : in req_t; rdata : out std_logic_vector; taps : out slv_array);
end entity;
architecture rtl of mem is
  type store_t is array (0 to 2 ** req.addr'length - 1) of std_logic_vector(req.data'range);
  signal store : store_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if req.we = '1' then
        store(to_integer(unsigned(req.addr))) <= req.data;
      end if;
      rdata <= store(to_integer(unsigned(req.addr)));
    end if;
  end process;
  g : for i in taps'range generate
    taps(i) <= store(i)(taps'element'range);
  end generate;
  bits : for b in req.data'reverse_range generate
    first : if b = req.data'right generate
      assert false report "first bit generated is " & integer'image(b) severity note;
    end generate;
  end generate;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end;
architecture sim of tb is
  component mem is
    port (clk : in std_logic; req : in req_t; rdata : out std_logic_vector; taps : out slv_array);
  end component;
  signal clk : std_logic := '0';
  signal req : req_t(addr(2 downto 0), data(7 downto 0));
  signal rdata : std_logic_vector(7 downto 0);
  signal taps : slv_array(0 to 1)(3 downto 0);
begin
  clk <= not clk after 5 ns when now < 100 ns;
  u : mem port map (clk => clk, req => req, rdata => rdata, taps => taps);
  process
  begin
    req <= (addr => "001", data => x"5A", we => '1');
    wait until rising_edge(clk);
    req.addr <= "000";
    req.data <= x"C3";
    wait until rising_edge(clk);
    req.we <= '0';
    req.addr <= "001";
    wait until rising_edge(clk);
    wait for 1 ns;
    report "rdata " & to_hstring(rdata) & " taps " & to_hstring(taps(0)) & " " & to_hstring(taps(1));
    wait;
  end process;
end;
