-- A unit that uses numeric_std for its typed vectors and std_logic_unsigned for plain vector counters, as
-- mixed old and new code does: each operator resolves by its operand types, conv_integer and to_integer
-- side by side, and an address decoder that compares a counter with integers.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.std_logic_unsigned.all;
entity tb is
end entity;
architecture a of tb is
  signal clk : std_logic := '0';
  signal counter : std_logic_vector(4 downto 0) := (others => '0');
  signal phase : unsigned(2 downto 0) := (others => '0');
  signal hits : natural := 0;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  process (clk)
  begin
    if rising_edge(clk) then
      counter <= counter + 3;
      phase <= phase + 1;
      if counter > 20 and counter < x"1C" then
        hits <= hits + 1;
      end if;
    end if;
  end process;

  process
    variable v : std_logic_vector(7 downto 0) := x"A5";
    variable u : unsigned(7 downto 0) := x"A5";
  begin
    report "mix " & to_string(v + 1) & " " & to_string(u + 1) & " " & integer'image(conv_integer(v)) & " "
      & integer'image(to_integer(u)) & " " & to_string(std_logic_vector(u) - v) & " "
      & to_string(unsigned(v) * 2) & " " & boolean'image(v = std_logic_vector(u)) & " " & boolean'image(v >= 165);
    wait for 200 ns;
    report "run " & to_string(counter) & " " & integer'image(conv_integer(counter)) & " " & to_string(phase)
      & " " & integer'image(hits);
    running <= false;
    wait;
  end process;
end architecture;
