library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package cfg_pkg is
  type lane_cfg_t is record
    width : positive;
    shift : natural;
  end record;
  type lane_cfgs_t is array (natural range <>) of lane_cfg_t;
  function total_width(c : lane_cfgs_t) return natural;
  function offset_of(c : lane_cfgs_t; k : natural) return natural;
end package;
package body cfg_pkg is
  function total_width(c : lane_cfgs_t) return natural is
    variable s : natural := 0;
  begin
    for i in c'range loop s := s + c(i).width; end loop;
    return s;
  end function;
  function offset_of(c : lane_cfgs_t; k : natural) return natural is
    variable s : natural := 0;
  begin
    for i in c'low to k - 1 loop s := s + c(i).width; end loop;
    return s;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity lane is
  generic (W : positive; SH : natural; SEED : natural);
  port (clk : in std_logic; q : out std_logic_vector(W - 1 downto 0));
end entity;
architecture rtl of lane is
  signal r : unsigned(W - 1 downto 0) := to_unsigned(SEED mod 2 ** W, W);
begin
  q <= std_logic_vector(r);
  process (clk) begin
    if rising_edge(clk) then r <= rotate_left(r, SH) + 1; end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.cfg_pkg.all;
entity lanes is
  generic (CFGS : lane_cfgs_t; SEED : natural);
  port (clk : in std_logic; bus_o : out std_logic_vector(total_width(CFGS) - 1 downto 0));
end entity;
architecture str of lanes is
begin
  g : for k in CFGS'range generate
    constant OFS : natural := offset_of(CFGS, k);
  begin
    u : entity work.lane generic map (W => CFGS(k).width, SH => CFGS(k).shift, SEED => SEED + k)
      port map (clk => clk, q => bus_o(OFS + CFGS(k).width - 1 downto OFS));
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.cfg_pkg.all;
entity core is
  generic (NLANES : positive; BASE_W : positive; SEED : natural);
  port (clk : in std_logic; bus_o : out std_logic_vector);
end entity;
architecture str of core is
  function mk return lane_cfgs_t is
    variable c : lane_cfgs_t(0 to NLANES - 1);
  begin
    for i in c'range loop c(i) := (width => BASE_W + i, shift => i mod 3); end loop;
    return c;
  end function;
  constant CFGS : lane_cfgs_t := mk;
begin
  assert bus_o'length = total_width(CFGS) report "bus width " & integer'image(bus_o'length) & " /= " & integer'image(total_width(CFGS)) severity failure;
  l : entity work.lanes generic map (CFGS => CFGS, SEED => SEED) port map (clk, bus_o);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
  generic (N : positive := 3; W : positive := 4; CYCLES : positive := 500);
end entity;
architecture sim of tb is
  constant TOTAL : natural := N * W + N * (N - 1) / 2;
  signal clk : std_logic := '0';
  signal b : std_logic_vector(TOTAL - 1 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  c : entity work.core generic map (NLANES => N, BASE_W => W, SEED => 7) port map (clk, b);
  process
    variable ones : natural := 0;
    variable x : unsigned(15 downto 0) := (others => '0');
  begin
    for i in 1 to CYCLES loop
      wait until rising_edge(clk);
      for k in b'range loop
        if b(k) = '1' then ones := ones + 1; end if;
      end loop;
      x := x xor resize(unsigned(b), 16);
      x := rotate_left(x, 1);
    end loop;
    report "N=" & integer'image(N) & " W=" & integer'image(W) & " width " & integer'image(TOTAL) & " ones " & integer'image(ones) & " hash " & to_hstring(x);
    stop <= true;
    wait;
  end process;
end architecture;
