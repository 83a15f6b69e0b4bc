library ieee;
use ieee.std_logic_1164.all;

entity stage is
  generic (ID : natural; KIND : string := "plain");
  port (d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
end entity stage;

architecture invert of stage is
begin
  q <= not d;
  process begin
    report KIND & " stage " & integer'image(ID) & " (invert)";
    wait;
  end process;
end architecture invert;

architecture rotate of stage is
begin
  q <= d(6 downto 0) & d(7);
  process begin
    report KIND & " stage " & integer'image(ID) & " (rotate)";
    wait;
  end process;
end architecture rotate;

architecture swap of stage is
begin
  q <= d(3 downto 0) & d(7 downto 4);
  process begin
    report KIND & " stage " & integer'image(ID) & " (swap)";
    wait;
  end process;
end architecture swap;

library ieee;
use ieee.std_logic_1164.all;

entity chain is
  generic (N : positive := 6; MODE : natural := 1);
  port (din : in std_logic_vector(7 downto 0); dout : out std_logic_vector(7 downto 0));
end entity chain;

architecture struct of chain is
  component stage is
    generic (ID : natural; KIND : string := "plain");
    port (d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
  end component stage;
  type bus_array is array (0 to N) of std_logic_vector(7 downto 0);
  signal links : bus_array;
begin
  links(0) <= din;
  dout <= links(N);

  stages : for i in 0 to N - 1 generate
    kind : if first : i = 0 generate
      u : component stage generic map (ID => i, KIND => "first") port map (links(i), links(i + 1));
    elsif even : i mod 2 = 0 generate
      u : component stage generic map (ID => i, KIND => "even") port map (links(i), links(i + 1));
    else odd : generate
      signal tmp : std_logic_vector(7 downto 0);
    begin
      u : component stage generic map (ID => i, KIND => "odd") port map (links(i), tmp);
      links(i + 1) <= tmp xor x"01";
    end generate;
  end generate stages;

  tail : case MODE generate
    when zero : 0 =>
      process begin report "mode zero"; wait; end process;
    when one : 1 | 2 =>
      process begin wait for 0 ns; report "mode one or two: " & integer'image(MODE); wait; end process;
    when others_mode : others =>
      process begin report "other mode"; wait; end process;
  end generate tail;
end architecture struct;

configuration chain_cfg of chain is
  for struct
    for stages(0)
      for kind(first)
        for u : stage use entity work.stage(swap); end for;
      end for;
    end for;
    for stages(1 to 4)
      for kind(even)
        for u : stage use entity work.stage(rotate); end for;
      end for;
      for kind(odd)
        for u : stage use entity work.stage(invert); end for;
      end for;
    end for;
  end for;
end configuration chain_cfg;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal din, dout : std_logic_vector(7 downto 0) := x"00";
begin
  dut : configuration work.chain_cfg generic map (N => 5, MODE => 2) port map (din, dout);

  process
  begin
    for v in 0 to 3 loop
      din <= (7 => '1', 0 => '1', others => '0') when v mod 2 = 0 else x"3C";
      wait for 1 ns;
      report "in " & to_hstring(din) & " out " & to_hstring(dout);
    end loop;
    wait;
  end process;
end architecture sim;

