-- Component instantiation as in a vendor-neutral SoC top: component
-- declarations with unconstrained-free generics whose actuals are 'length
-- and 'high of the enclosing entity's ports, a lower-level configuration
-- for a processing core, and a top configuration that binds one instance
-- through that configuration and another directly with a generic map that
-- overrides the component's.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity shifter is
  generic (WIDTH : positive; AMOUNT : natural := 1);
  port (d : in std_logic_vector(WIDTH - 1 downto 0); q : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture left_rot of shifter is
begin
  q <= std_logic_vector(rotate_left(unsigned(d), AMOUNT));
end architecture;

architecture right_rot of shifter is
begin
  q <= std_logic_vector(rotate_right(unsigned(d), AMOUNT));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity core is
  port (din : in std_logic_vector; dout : out std_logic_vector; msb_index : out natural);
end entity;

architecture struct of core is
  component shifter is
    generic (WIDTH : positive; AMOUNT : natural := 1);
    port (d : in std_logic_vector(WIDTH - 1 downto 0); q : out std_logic_vector(WIDTH - 1 downto 0));
  end component;
  signal mid : std_logic_vector(din'length - 1 downto 0);
begin
  s1 : shifter generic map (WIDTH => din'length, AMOUNT => 2) port map (din, mid);
  s2 : shifter generic map (WIDTH => dout'length) port map (d => mid, q => dout);
  msb_index <= din'high;
end architecture;

configuration core_lr of core is
  for struct
    for s1 : shifter use entity work.shifter(left_rot); end for;
    for s2 : shifter use entity work.shifter(right_rot) generic map (WIDTH => WIDTH, AMOUNT => 3); end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;

entity soc_top is
  port (a : in std_logic_vector(15 downto 0); b : in std_logic_vector(7 downto 0);
        ya : out std_logic_vector(15 downto 0); yb : out std_logic_vector(7 downto 0);
        ha, hb : out natural);
end entity;

architecture struct of soc_top is
  component core is
    port (din : in std_logic_vector; dout : out std_logic_vector; msb_index : out natural);
  end component;
begin
  ca : core port map (a, ya, ha);
  cb : core port map (din => b, dout => yb, msb_index => hb);
end architecture;

configuration soc_cfg of soc_top is
  for struct
    for ca : core use configuration work.core_lr; end for;
    for cb : core use entity work.core(struct);
      for struct
        for all : shifter use entity work.shifter(left_rot); end for;
      end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal a, ya : std_logic_vector(15 downto 0);
  signal b, yb : std_logic_vector(7 downto 0);
  signal ha, hb : natural;
begin
  dut : configuration work.soc_cfg port map (a, b, ya, yb, ha, hb);

  process
    variable ea : unsigned(15 downto 0);
    variable eb : unsigned(7 downto 0);
  begin
    for i in 0 to 9 loop
      a <= std_logic_vector(to_unsigned(i * 4099 + 1, 16));
      b <= std_logic_vector(to_unsigned((i * 29 + 3) mod 256, 8));
      wait for 1 ns;
      ea := rotate_right(rotate_left(to_unsigned(i * 4099 + 1, 16), 2), 3);
      eb := rotate_left(to_unsigned((i * 29 + 3) mod 256, 8), 3);
      assert unsigned(ya) = ea report "ya at " & integer'image(i) & ": " & to_hstring(ya) severity error;
      assert unsigned(yb) = eb report "yb at " & integer'image(i) & ": " & to_hstring(yb) severity error;
    end loop;
    report "last: ya " & to_hstring(ya) & ", yb " & to_hstring(yb) & ", highs " & integer'image(ha) & " " & integer'image(hb);
    wait;
  end process;
end architecture;
