-- Defaults of signals that read other signals take the values those have at elaboration: a signal its own
-- initial value, an in port its actual's when it is associated with a signal as it is, else its default.
library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;

entity stage is
  port (d : in std_logic_vector(3 downto 0); n : in integer := 4; m : in integer := -1);
end entity;

architecture rtl of stage is
  signal held : std_logic_vector(3 downto 0) := d;
  signal inverted : std_logic_vector(3 downto 0) := not held;
  signal count : integer := n + 1;
  signal converted : integer := m * 10;
begin
  process
  begin
    report "held=" & to_string(held) & " inverted=" & to_string(inverted) & " count=" &
      integer'image(count) & " converted=" & integer'image(converted);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  function twice(x : integer) return integer is
  begin
    return 2 * x;
  end function;
  signal a : std_logic_vector(5 downto 2) := "1001";
  signal i : integer := 7;
  signal b : integer := twice(i) + 1;
  signal code : unsigned(3 downto 0) := "0110";
begin
  u : entity work.stage port map (d => a, n => i, m => to_integer(code));
  g : for k in 1 to 2 generate
    signal local : integer := b + k;
  begin
    process
    begin
      report "b=" & integer'image(b) & " local=" & integer'image(local);
      wait;
    end process;
  end generate;
end architecture;
