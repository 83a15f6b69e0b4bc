-- Checkers as concurrent statements: postponed concurrent procedure calls and postponed assertions
-- judge a one-hot state vector and a counter only once each time step has settled, while plain ones see
-- the intermediate deltas of the same step. The DUT moves its one-hot state through two delta steps on
-- every clock, so only the plain checkers complain.
library ieee;
use ieee.std_logic_1164.all;

package onehot_chk is
  procedure check_onehot(signal v : in std_logic_vector; constant name : string; signal hits : inout natural);
end package;

package body onehot_chk is
  procedure check_onehot(signal v : in std_logic_vector; constant name : string; signal hits : inout natural) is
    variable ones : natural := 0;
  begin
    for k in v'range loop
      if v(k) = '1' then
        ones := ones + 1;
      end if;
    end loop;
    if ones /= 1 and now > 0 ns then
      report name & ": " & to_string(v) & " at " & time'image(now) severity warning;
      hits <= hits + 1;
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.onehot_chk.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal state : std_logic_vector(3 downto 0) := "0001";
  signal next_bit : std_logic_vector(3 downto 0) := "0001";
  signal count : natural := 0;
  signal plain_hits, settled_hits : natural := 0;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  -- the new bit is set one delta before the old one is cleared
  process (clk)
  begin
    if rising_edge(clk) then
      next_bit <= state(2 downto 0) & state(3);
      count <= count + 1;
    end if;
  end process;
  state <= state or next_bit when next_bit /= state and (state and next_bit) = "0000" else next_bit;

  plain : check_onehot(state, "plain", plain_hits);
  settled : postponed check_onehot(state, "settled", settled_hits);
  postponed assert count < 5 report "postponed: count reached " & integer'image(count) severity note;

  finish : process
  begin
    wait for 52 ns;
    running <= false;
    wait for 1 ns;
    report "plain hits " & integer'image(plain_hits) & ", settled hits " & integer'image(settled_hits);
    wait;
  end process;
end architecture;
