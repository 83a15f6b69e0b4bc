-- A self-checking bench that counts its own failures by severity and ends with std.env.stop of the count;
-- notes and warnings do not stop the run, errors are counted, and the final status tells the result.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal q : unsigned(3 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns;

  dut : process (clk)
  begin
    if rising_edge(clk) then
      q <= q + 3; -- counts by three, the checks expect two
    end if;
  end process;

  checker : process
    variable errors : natural := 0;

    procedure check(cond : boolean; msg : string; level : severity_level := error) is
    begin
      if not cond then
        if level >= error then
          errors := errors + 1;
        end if;
      end if;
      assert cond report msg severity level;
    end procedure;
  begin
    for i in 1 to 4 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      check(q = to_unsigned(2 * i, 4), "q = " & to_string(q) & " at step " & integer'image(i));
      check(q < 10, "q above 9", warning);
    end loop;
    check(false, "a note about coverage", note);
    report "errors counted: " & integer'image(errors) severity note;
    std.env.stop(errors);
    wait;
  end process;
end architecture sim;
