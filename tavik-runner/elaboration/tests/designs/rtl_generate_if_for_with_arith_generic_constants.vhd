library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity stage is
  generic (index : natural; width : positive; add_value : std_logic_vector);
  port (d : in std_logic_vector(width - 1 downto 0); q : out std_logic_vector(width - 1 downto 0));
end entity;

architecture rtl of stage is
begin
  q <= d + add_value;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
  generic (stages : positive := 5; width : positive := 6; with_parity : boolean := true);
end entity;

architecture sim of tb is
  type bus_array is array (0 to stages) of std_logic_vector(width - 1 downto 0);
  signal taps : bus_array;
  signal parity : std_logic := '0';
  constant step : std_logic_vector(width - 1 downto 0) := conv_std_logic_vector(11, width);
begin
  taps(0) <= conv_std_logic_vector(3, width);

  chain : for i in 1 to stages generate
    even : if i mod 2 = 0 generate
      u : entity work.stage generic map (index => i, width => width, add_value => step)
        port map (taps(i - 1), taps(i));
    end generate;
    odd : if i mod 2 = 1 generate
      u : entity work.stage generic map (i, width, conv_std_logic_vector(i, width))
        port map (d => taps(i - 1), q => taps(i));
    end generate;
  end generate;

  par : if with_parity generate
    process (taps)
      variable p : std_logic;
    begin
      p := '0';
      for i in taps(stages)'range loop
        p := p xor taps(stages)(i);
      end loop;
      parity <= p;
    end process;
  end generate;

  process
  begin
    wait for 1 ns;
    for i in taps'range loop
      report "tap " & integer'image(i) & " = " & integer'image(conv_integer(taps(i)));
    end loop;
    report "parity " & std_logic'image(parity) & " path " & par'path_name;
    wait;
  end process;
end architecture;
