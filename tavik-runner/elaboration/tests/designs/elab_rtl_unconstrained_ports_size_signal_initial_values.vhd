-- A register with unconstrained ports whose internal signal takes the actual's index range and an
-- initial value from a function sized by the port's 'length; a concatenation as actual gets its bounds
-- from the index subtype (0 to 2).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity reg is
  port (clk : in std_logic; d : in std_logic_vector; q : out std_logic_vector);
end entity;
architecture rtl of reg is
  function pattern(n : natural) return std_logic_vector is
    variable v : std_logic_vector(n - 1 downto 0);
  begin
    for i in v'range loop v(i) := '1' when i mod 2 = 0 else '0'; end loop;
    return v;
  end function;
  signal r : std_logic_vector(d'range) := pattern(d'length);
  constant W : natural := q'length;
begin
  assert d'length = q'length report "d and q differ: " & integer'image(d'length) & " vs " & integer'image(W) severity failure;
  process (clk) begin
    if rising_edge(clk) then r <= d; end if;
  end process;
  q <= r;
  process begin
    report "reg " & integer'image(W) & " bits, d'range " & integer'image(d'left) & " to/downto " & integer'image(d'right)
      & " init " & to_string(r);
    wait;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal d1, q1 : std_logic_vector(4 downto 0) := "10011";
  signal d2, q2 : std_logic_vector(1 to 3) := "011";
  signal q3 : std_logic_vector(2 downto 0);
begin
  u1 : entity work.reg port map (clk, d1, q1);
  u2 : entity work.reg port map (clk, d2, q2);
  u3 : entity work.reg port map (clk, d2(1 to 2) & '1', q3);
  process begin
    wait for 1 ns;
    report to_string(q1) & " " & to_string(q2) & " " & to_string(q3);
    clk <= '1';
    wait for 1 ns;
    report to_string(q1) & " " & to_string(q2) & " " & to_string(q3);
    wait;
  end process;
end architecture;
