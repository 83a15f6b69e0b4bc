library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cfg_pkg is
  type mode_t is (m_fast, m_small, m_debug);
  type slv_array is array (natural range <>) of std_logic_vector;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity stage is
  generic (IDX : natural; MODE : mode_t; W : positive);
  port (d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of stage is
begin
  g_mode: case MODE generate
    when g_fast: m_fast =>
      signal t : std_logic_vector(W - 1 downto 0);
    begin
      t <= not d;
      q <= t;
      process begin report "fast " & t'path_name; wait; end process;
    end g_fast;
    when m_small | m_debug =>
      q <= d rol (IDX + 1);
      process begin report "other " & q'path_name & " " & g_mode'path_name; wait; end process;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.cfg_pkg.all;

entity tb is
  generic (N : positive := 4);
end entity;

architecture sim of tb is
  signal ins : slv_array(0 to N - 1)(3 downto 0);
  signal outs : slv_array(0 to N - 1)(3 downto 0);
begin
  g_stages: for i in 0 to N - 1 generate
    constant local_mode : mode_t := mode_t'val(i mod 3);
  begin
    g_sel: if g_first: i = 0 generate
      u: entity work.stage generic map (IDX => i, MODE => m_fast, W => 4) port map (ins(i), outs(i));
    elsif g_mid: i < N - 1 generate
      u: entity work.stage generic map (IDX => i, MODE => local_mode, W => 4) port map (d => ins(i), q => outs(i));
    else g_last: generate
      signal tmp : std_logic_vector(3 downto 0);
    begin
      tmp <= ins(i) xor "1111";
      outs(i) <= tmp;
      process begin report "last " & tmp'path_name & " / " & tmp'instance_name; wait; end process;
    end g_last;
    end generate g_sel;
  end generate;

  process
  begin
    ins <= (x"1", x"2", x"4", x"8");
    wait for 1 ns;
    for i in outs'range loop
      report "out " & integer'image(i) & " = " & to_string(outs(i));
    end loop;
    wait;
  end process;
end architecture;
