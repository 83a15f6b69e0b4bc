library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity reg is
  generic (
    MASK  : std_logic_vector := "1100";
    DEPTH : natural := MASK'length / 2;
    USE_X : boolean := false;
    LBL   : string := "r" & integer'image(DEPTH)
  );
  port (d : in std_logic_vector(MASK'range); q : out std_logic_vector(MASK'high downto MASK'low));
end entity;

architecture rtl of reg is
begin
  assert DEPTH <= MASK'length report LBL & ": DEPTH " & integer'image(DEPTH) & " exceeds " & integer'image(MASK'length) severity failure;
  g_x : if USE_X generate
    q <= d xor MASK;
  elsif DEPTH = 0 generate
    q <= d;
  else generate
    q <= d and MASK;
  end generate;
  process begin
    report LBL & " depth " & integer'image(DEPTH) & " range " & integer'image(MASK'left) & " " & integer'image(MASK'right)
      & " asc " & boolean'image(MASK'ascending);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
  generic (FAIL : boolean := false);
end entity;

architecture sim of tb is
  signal d1, q1 : std_logic_vector(3 downto 0);
  signal d2, q2 : std_logic_vector(1 to 6);
  signal d3, q3 : std_logic_vector(7 downto 0);
begin
  u1 : entity work.reg port map (d1, q1);
  u2 : entity work.reg generic map (MASK => "101010", USE_X => true) port map (d2, q2);
  u3 : entity work.reg generic map (x"F0", 0, false, open) port map (d => d3, q => q3);
  g_f : if FAIL generate
    u4 : entity work.reg generic map (MASK => "11", DEPTH => 7) port map (d => "00", q => open);
  end generate;
  process begin
    d1 <= "1010"; d2 <= "111000"; d3 <= x"5A";
    wait for 1 ns;
    report "q1=" & to_string(q1) & " q2=" & to_string(q2) & " q3=" & to_string(q3);
    wait;
  end process;
end architecture;
