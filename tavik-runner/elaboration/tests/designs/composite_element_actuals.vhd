-- Elements and fields of composite signals as the actuals of driven signal parameters: each call drives
-- the element it names.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type flags is record
    ready : bit;
    done : bit;
  end record;

  procedure pulse(signal o : out std_logic; constant width : time) is
  begin
    o <= '1';
    wait for width;
    o <= 'Z';
  end procedure;

  procedure set(signal o : out bit) is
  begin
    o <= '1';
  end procedure;

  signal lines : std_logic_vector(0 to 2) := "ZZZ";
  signal bits : bit_vector(1 downto 0);
  signal f : flags;
begin
  edges : process
  begin
    pulse(lines(0), 2 ns);
    wait;
  end process;

  last : process
  begin
    pulse(lines(2), 1 ns);
    wait;
  end process;

  low : process
  begin
    lines(1) <= '0';
    set(bits(0));
    set(f.done);
    wait;
  end process;

  high : process
  begin
    pulse(lines(1), 1 ns);
    set(bits(1));
    wait;
  end process;

  check : process
  begin
    wait for 0 ns;
    report "lines = " & to_string(lines) & " bits = " & to_string(bits) & " done = " & bit'image(f.done);
    wait for 1 ns;
    report "lines = " & to_string(lines) & " bits = " & to_string(bits);
    wait for 1 ns;
    report "lines = " & to_string(lines);
    wait;
  end process;
end architecture;
