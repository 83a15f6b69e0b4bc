-- A configuration that binds the component instances of a for-generate differently per index range,
-- nested block configurations for an if-generate, generic maps in the binding and a default binding left.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity stage_add is
  generic (K : integer := 1);
  port (x : in signed(11 downto 0); y : out signed(11 downto 0));
end entity;
architecture rtl of stage_add is
begin
  y <= x + K;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity stage_mul is
  generic (K : integer := 2);
  port (x : in signed(11 downto 0); y : out signed(11 downto 0));
end entity;
architecture rtl of stage_mul is
begin
  y <= resize(x * to_signed(K, 12), 12);
end architecture;
architecture negate of stage_mul is
begin
  y <= -resize(x * to_signed(K, 12), 12);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity chain is
  generic (N : positive := 5; WITH_TAIL : boolean := true);
  port (x : in signed(11 downto 0); y : out signed(11 downto 0));
end entity;

architecture structural of chain is
  component stage is
    generic (K : integer := 1);
    port (x : in signed(11 downto 0); y : out signed(11 downto 0));
  end component;
  component stage_add is
    generic (K : integer := 1);
    port (x : in signed(11 downto 0); y : out signed(11 downto 0));
  end component;
  type taps_t is array (0 to N) of signed(11 downto 0);
  signal taps : taps_t;
  signal tail_out : signed(11 downto 0);
begin
  taps(0) <= x;
  stages : for i in 0 to N - 1 generate
    u : stage generic map (K => i + 1) port map (taps(i), taps(i + 1));
  end generate;
  tail : if WITH_TAIL generate
    t : stage_add generic map (K => 100) port map (taps(N), tail_out);
  end generate;
  no_tail : if not WITH_TAIL generate
    tail_out <= taps(N);
  end generate;
  y <= tail_out;
end architecture;

configuration chain_cfg of chain is
  for structural
    for stages(0 to 1)
      for u : stage
        use entity work.stage_add(rtl);
      end for;
    end for;
    for stages(2)
      for u : stage
        use entity work.stage_mul(negate) generic map (K => 3);
      end for;
    end for;
    for stages(3 to 4)
      for all : stage
        use entity work.stage_mul(rtl) generic map (K => K);
      end for;
    end for;
    for tail
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal x, y : signed(11 downto 0) := (others => '0');
begin
  dut : configuration work.chain_cfg generic map (N => 5, WITH_TAIL => true) port map (x => x, y => y);

  process
    type cases_t is array (natural range <>) of integer;
    constant INPUTS : cases_t := (0, 1, -2, 7);
    variable expected : integer;
  begin
    for i in INPUTS'range loop
      x <= to_signed(INPUTS(i), 12);
      wait for 1 ns;
      -- ((x + 1 + 2) * -3 * 4 * 5) + 100
      expected := ((INPUTS(i) + 3) * (-3) * 4 * 5) + 100;
      report "x " & integer'image(INPUTS(i)) & " -> y " & integer'image(to_integer(y)) & " expected "
        & integer'image(expected);
      assert to_integer(y) = expected severity error;
    end loop;
    wait;
  end process;
end architecture;
