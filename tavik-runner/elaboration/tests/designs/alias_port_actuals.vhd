library ieee;
use ieee.std_logic_1164.all;

entity inverter is
  port (a : in std_logic_vector(3 downto 0); y : out std_logic_vector(3 downto 0); b : in std_logic; z : out std_logic);
end entity;

architecture rtl of inverter is
begin
  y <= not a;
  z <= not b;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal d : std_logic_vector(7 downto 0) := x"00";
  alias hi : std_logic_vector(3 downto 0) is d(7 downto 4);
  alias b0 is d(0);
  signal q : std_logic_vector(7 downto 0);
  alias q_hi is q(7 downto 4);
  alias q_lo : std_logic_vector(0 to 3) is q(3 downto 0);
  alias q0 is q(0);
  signal z : std_logic;
  alias zz is z;
begin
  u : entity work.inverter port map (a => hi, y => q_hi, b => b0, z => zz);
  q_lo <= "1100";

  comb : process (all)
  begin
    report "comb: q_hi=" & to_string(q_hi) & " zz=" & std_logic'image(zz) & " q0=" & std_logic'image(q0);
  end process;

  stim : process
  begin
    wait for 1 ns;
    hi <= "0101";
    b0 <= '1';
    wait for 1 ns;
    report "q=" & to_string(q) & " z=" & std_logic'image(z) & " hi'stable=" & boolean'image(hi'stable(500 ps)) &
      " b0'last_value=" & std_logic'image(b0'last_value);
    wait for 1 ns;
    report "hi'stable=" & boolean'image(hi'stable(500 ps)) & " b0'delayed=" & std_logic'image(b0'delayed(2 ns));
    wait;
  end process;
end architecture;
