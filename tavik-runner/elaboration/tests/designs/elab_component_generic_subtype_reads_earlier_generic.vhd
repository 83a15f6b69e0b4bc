-- A binding indication's generic map that gives the entity a generic the component lacks computes the
-- component's generics, one of whose subtypes reads another: the generic map's actuals see it.
library ieee;
use ieee.std_logic_1164.all;

entity unit is
  generic (W : positive; INIT : std_logic_vector(W - 1 downto 0) := (others => '1'); STEP : natural := 1);
  port (q : out std_logic_vector(W - 1 downto 0) := INIT);
end entity unit;

architecture rtl of unit is
begin
  q <= INIT(W - 2 downto 0) & '0' after STEP * 1 ns;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity top is
end entity top;

architecture sim of top is
  component unit_c is
    generic (W : positive; INIT : std_logic_vector(W - 1 downto 0) := (others => '1'));
    port (q : out std_logic_vector(W - 1 downto 0) := INIT);
  end component;
  signal a : std_logic_vector(7 downto 0);
  signal b : std_logic_vector(3 downto 0);
begin
  ua : unit_c generic map (W => 8, INIT => x"21") port map (q => a);
  ub : unit_c generic map (W => 4, INIT => "0110") port map (q => b);

  process
  begin
    report "a " & to_string(a) & " b " & to_string(b);
    wait for 5 ns;
    report "a " & to_string(a) & " b " & to_string(b);
    wait;
  end process;
end architecture sim;

configuration tb of top is
  for sim
    for ua : unit_c
      use entity work.unit(rtl) generic map (W => W, INIT => INIT, STEP => 2);
    end for;
    for ub : unit_c
      use entity work.unit(rtl) generic map (W => W, STEP => 3);
    end for;
  end for;
end configuration tb;
