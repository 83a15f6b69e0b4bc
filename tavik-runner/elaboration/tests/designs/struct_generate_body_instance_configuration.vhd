library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type color_t is (red, green, blue, white);
  signal shared_bus : std_logic_vector(7 downto 0);
  signal pkg_count : integer := 0;
end package;

library ieee;
use ieee.std_logic_1164.all;
entity cell is
  generic (idx : natural; kind : string := "plain");
  port (o : out std_logic_vector(7 downto 0); tag : out integer);
end entity;
architecture a of cell is
begin
  o <= (others => 'Z');
  tag <= idx;
  process begin
    report "cell a " & kind & " idx=" & integer'image(idx) & " " & cell'path_name;
    wait;
  end process;
end architecture;
architecture b of cell is
begin
  o <= (others => 'Z');
  tag <= idx * 100;
  process begin
    report "cell b idx=" & integer'image(idx) & " " & o'instance_name;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;
entity drv is
  generic (id : natural);
  port (en : in std_logic);
end entity;
architecture a of drv is
begin
  shared_bus <= std_logic_vector(to_unsigned(id * 3, 8)) when en = '1' else (others => 'Z');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;
entity tb_top is
end entity;
architecture rtl of tb_top is
  constant mode : natural := 2;
  constant sel : color_t := blue;
  type tag_arr is array (color_t) of integer;
  signal tags : tag_arr;
  signal en : std_logic_vector(0 to 3) := "0000";
  component cell is
    generic (idx : natural; kind : string := "plain");
    port (o : out std_logic_vector(7 downto 0); tag : out integer);
  end component;
  signal sink : std_logic_vector(7 downto 0);
begin
  g_if : if a1: mode = 0 generate
    process begin report "if a1"; wait; end process;
  elsif a2: mode = 2 generate
    constant k : natural := mode + 10;
  begin
    process begin report "elsif a2 k=" & integer'image(k) & " " & k'path_name; wait; end process;
  end a2;
  else a3: generate
    process begin report "else a3"; wait; end process;
  end generate;

  g_en : for c in color_t generate
    signal local : std_logic_vector(7 downto 0);
    constant pos : natural := color_t'pos(c);
  begin
    u : cell generic map (idx => pos, kind => color_t'image(c)) port map (o => local, tag => tags(c));
  end generate;

  g_rng : for i in en'range generate
    d : entity work.drv generic map (id => i + 1) port map (en => en(i));
    g_inner : if i mod 2 = 1 generate
      process begin
        report "inner " & integer'image(i) & " " & g_inner'path_name & " | " & g_inner'instance_name;
        wait;
      end process;
    end generate;
  end generate;

  g_rev : for j in 3 downto 1 generate
    g_nest : for k in 1 to j generate
      constant prod : natural := j * k;
    begin
      process begin
        wait for 1 ns;
        report "nest " & integer'image(j) & "," & integer'image(k) & "=" & integer'image(prod) & " " & prod'path_name;
        wait;
      end process;
    end generate;
  end generate;

  process
  begin
    wait for 2 ns;
    for c in color_t loop
      report "tag " & color_t'image(c) & " = " & integer'image(tags(c));
    end loop;
    report "bus idle " & to_string(shared_bus);
    en <= "0100";
    wait for 1 ns;
    report "bus one " & to_string(shared_bus) & " " & integer'image(to_integer(unsigned(shared_bus)));
    en <= "0110";
    wait for 1 ns;
    report "bus two " & to_string(shared_bus);
    en <= "0001";
    wait for 1 ns;
    report "bus last " & to_string(shared_bus) & " " & shared_bus'path_name;
    wait;
  end process;
end architecture;

configuration tb of tb_top is
  for rtl
    for g_en(red to green)
      for u : cell use entity work.cell(b); end for;
    end for;
    for g_en(blue)
      for u : cell use entity work.cell(a) generic map (idx => 42, kind => "cfg"); end for;
    end for;
    for g_en(white)
      for all : cell use entity work.cell(a); end for;
    end for;
  end for;
end configuration;
