-- A process computes natively and calls a procedure that never waits but stops the run: the procedure runs
-- on the interpreter from the native process, which goes on past each call until the stop.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal crc : std_logic_vector(15 downto 0) := (others => '1');
  procedure end_test_if(done : boolean; value : std_logic_vector; rounds : natural) is
  begin
    if done then
      report "crc " & to_hstring(value) & " after " & integer'image(rounds) & " rounds";
      finish(0);
    end if;
  end procedure;
  procedure note_progress(rounds : natural; variable seen : inout natural) is
  begin
    seen := seen + 1;
    if rounds mod 250 = 0 then report "round " & integer'image(rounds); end if;
  end procedure;
begin
  clk <= not clk after 5 ns;
  main : process
    variable c : std_logic_vector(15 downto 0) := (others => '1');
    variable data : unsigned(7 downto 0) := x"5A";
    variable seen : natural := 0;
  begin
    for round in 1 to 100000 loop
      wait until rising_edge(clk);
      for b in 0 to 7 loop
        if (c(15) xor data(b)) = '1' then
          c := (c(14 downto 0) & '0') xor x"1021";
        else
          c := c(14 downto 0) & '0';
        end if;
      end loop;
      data := data + 3;
      crc <= c;
      note_progress(round, seen);
      end_test_if(round = 1000, c, seen);
    end loop;
    report "not reached";
    wait;
  end process;
end;
