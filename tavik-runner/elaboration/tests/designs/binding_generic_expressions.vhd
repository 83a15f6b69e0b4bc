-- Binding indications whose generic map computes the entity's generics from the component's generics:
-- in a configuration specification and in a configuration declaration, scalar and array generics.
library ieee;
use ieee.std_logic_1164.all;

entity scaler is
  generic (FACTOR : natural; OFFSET : integer := 0; TAG : string := "none"; MASK : std_logic_vector);
  port (a : in natural; y : out integer);
end entity;

architecture rtl of scaler is
begin
  y <= a * FACTOR + OFFSET;
  process begin
    report TAG & ": factor " & integer'image(FACTOR) & ", offset " & integer'image(OFFSET) & ", mask " &
      to_string(MASK) & " (" & integer'image(MASK'length) & " bits)";
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity holder is
  port (a : in natural; y1, y2 : out integer);
end entity;

architecture structure of holder is
  component scale is
    generic (N : natural; LABEL_TEXT : string; BITS : std_logic_vector(3 downto 0) := "1010");
    port (a : in natural; y : out integer);
  end component;
begin
  h1 : scale generic map (N => 2, LABEL_TEXT => "h1") port map (a, y1);
  h2 : scale generic map (N => 5, LABEL_TEXT => "second", BITS => "0110") port map (a, y2);
end architecture;

configuration holder_cfg of holder is
  for structure
    for h1 : scale
      use entity work.scaler(rtl)
        generic map (FACTOR => N * 10, OFFSET => -N, TAG => "cfg " & LABEL_TEXT, MASK => BITS & not BITS);
    end for;
    for others : scale
      use entity work.scaler(rtl)
        generic map (FACTOR => N, TAG => LABEL_TEXT(1 to 3), MASK => BITS(2 downto 1));
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  component scaler_c is
    generic (K : natural);
    port (a : in natural; y : out integer);
  end component;
  for u : scaler_c use entity work.scaler(rtl)
    generic map (FACTOR => K + 1, OFFSET => K * K, TAG => integer'image(K), MASK => (1 to K => '1'));
  signal a : natural := 3;
  signal y, y1, y2 : integer;
begin
  u : scaler_c generic map (K => 4) port map (a => a, y => y);
  h : configuration work.holder_cfg port map (a => a, y1 => y1, y2 => y2);

  process
  begin
    wait for 1 ns;
    report "y = " & integer'image(y) & ", y1 = " & integer'image(y1) & ", y2 = " & integer'image(y2);
    wait;
  end process;
end architecture;
