-- A pipeline of stages whose kinds a configuration picks: a nested configuration per stage kind, a
-- stage wrapper with a generate that holds the core, generic maps in the configuration computing the
-- entity's generics from the component's, and a watcher that reports the samples every third cycle.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package pipe_pkg is
  subtype sample is signed(11 downto 0);
  type sample_array is array (natural range <>) of sample;
  component stage is
    generic (GAIN : integer := 1; DEPTH : natural := 1);
    port (clk : in std_logic; x : in sample; y : out sample);
  end component;
  component core is
    generic (K : integer := 1);
    port (clk : in std_logic; a : in sample; b : out sample);
  end component;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pipe_pkg.all;
entity scale_core is
  generic (MUL : integer := 1; SHIFT : natural := 0);
  port (clk : in std_logic; a : in sample; b : out sample);
end entity;
architecture rtl of scale_core is
begin
  process (clk) begin
    if rising_edge(clk) then
      b <= resize(shift_right(a * to_signed(MUL, 12), SHIFT), 12);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pipe_pkg.all;
entity offset_core is
  generic (K : integer := 0);
  port (clk : in std_logic; a : in sample; b : out sample);
end entity;
architecture rtl of offset_core is
begin
  process (clk) begin
    if rising_edge(clk) then
      b <= a + K;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pipe_pkg.all;
entity stage_e is
  generic (GAIN : integer := 1; DEPTH : natural := 1);
  port (clk : in std_logic; x : in sample; y : out sample);
end entity;
architecture chain of stage_e is
  signal taps : sample_array(0 to DEPTH);
begin
  taps(0) <= x;
  g : for i in 1 to DEPTH generate
    c : core generic map (K => GAIN + i) port map (clk, taps(i - 1), taps(i));
  end generate;
  y <= taps(DEPTH);
end architecture;

configuration stage_scaled of stage_e is
  for chain
    for g
      for c : core use entity work.scale_core(rtl) generic map (MUL => K, SHIFT => 1); end for;
    end for;
  end for;
end configuration;

configuration stage_offset of stage_e is
  for chain
    for g
      for c : core use entity work.offset_core(rtl) generic map (K => -K); end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pipe_pkg.all;
entity top is
end entity;
architecture bench of top is
  constant STAGES : positive := 3;
  signal clk : std_logic := '0';
  signal v : sample_array(0 to STAGES);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  s : for n in 1 to STAGES generate
    u : stage generic map (GAIN => n, DEPTH => n) port map (clk, v(n - 1), v(n));
  end generate;
  drive : process
    type int_array is array (natural range <>) of integer;
    constant inputs : int_array := (100, -40, 7, 300, 0, 55, -1, 12, 12, 12, 12, 12);
  begin
    for i in inputs'range loop
      v(0) <= to_signed(inputs(i), 12);
      wait until rising_edge(clk);
    end loop;
    for i in 1 to 8 loop
      wait until rising_edge(clk);
    end loop;
    running <= false;
    wait;
  end process;
  watch : process (clk)
    variable cycle : natural := 0;
  begin
    if falling_edge(clk) then
      cycle := cycle + 1;
      if cycle mod 3 = 0 then
        report "cycle " & integer'image(cycle) & ": " & integer'image(to_integer(v(0))) & " -> "
          & integer'image(to_integer(v(1))) & " -> " & integer'image(to_integer(v(2))) & " -> "
          & integer'image(to_integer(v(3)));
      end if;
    end if;
  end process;
end architecture;

configuration tb of top is
  for bench
    for s(1)
      for u : stage use configuration work.stage_scaled; end for;
    end for;
    for s(2)
      for u : stage use configuration work.stage_offset generic map (GAIN => GAIN * 10, DEPTH => DEPTH); end for;
    end for;
    for s(3)
      for u : stage use entity work.stage_e(chain);
        for chain
          for g(1 to 2)
            for c : core use entity work.offset_core(rtl); end for;
          end for;
          for g(3)
            for c : core use entity work.scale_core(rtl) generic map (MUL => 3, SHIFT => 2); end for;
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration;
