-- Assertions without a message, reports without a severity, severities chosen at run time, and a
-- failure from a checking procedure that ends the run while the stimulus still has events queued.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal data : std_logic_vector(3 downto 0) := "0000";
  signal parity_bit : std_logic := '0';

  procedure expect_parity(signal d : in std_logic_vector; signal p : in std_logic; step : natural) is
    variable level : severity_level;
  begin
    if step < 2 then
      level := warning;
    elsif step < 4 then
      level := error;
    else
      level := failure;
    end if;
    assert (xor d) = p
      report "parity wrong at step " & integer'image(step) & ": data " & to_string(d) & " parity " & to_string(p)
      severity level;
  end procedure;
begin
  stimulus : process
  begin
    for i in 0 to 9 loop
      data <= data(2 downto 0) & not data(3);
      parity_bit <= '0' when i mod 3 = 0 else '1'; -- wrong on purpose now and then
      wait for 10 ns;
    end loop;
    report "stimulus done";
    wait;
  end process;

  check : process
    variable step : natural := 0;
  begin
    wait for 5 ns;
    assert now > 100 ns;
    assert false report "plain report in an assertion";
    loop
      expect_parity(data, parity_bit, step);
      step := step + 1;
      wait for 10 ns;
    end loop;
  end process;
end architecture sim;
