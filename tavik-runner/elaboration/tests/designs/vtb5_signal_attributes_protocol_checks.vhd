-- A protocol checker built from signal attributes: 'stable(T) and 'quiet(T) for setup/hold style
-- windows, 'transaction toggles on assignments of the same value, 'last_event, 'last_active and
-- 'last_value on a vector and on one element, and 'delayed(T) to compare against a shifted copy.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal data : std_logic_vector(3 downto 0) := "0000";
  signal trans_count : natural := 0;
  signal same_again : std_logic := '0';
begin
  clk <= not clk after 10 ns when now < 100 ns;

  setup_check : process(clk)
  begin
    if rising_edge(clk) then
      report "edge at " & time'image(now) & ": data stable 3 ns " & boolean'image(data'stable(3 ns)) &
        ", quiet 3 ns " & boolean'image(data'quiet(3 ns)) & ", last_event " & time'image(data'last_event) &
        ", last_value " & to_string(data'last_value) & ", delayed(4 ns) " & to_string(data'delayed(4 ns));
    end if;
  end process;

  count_transactions : process(same_again'transaction)
  begin
    trans_count <= trans_count + 1;
  end process;

  stim : process
  begin
    wait for 8 ns;
    data <= "0001";
    wait for 10 ns;
    data <= "0011";
    wait for 10 ns;
    data <= "0011";
    same_again <= '0';
    wait for 10 ns;
    data(3) <= '1';
    same_again <= '0';
    wait for 1 ns;
    report "bit 3 last_event " & time'image(data(3)'last_event) & " bit 0 last_event " &
      time'image(data(0)'last_event) & " vector last_active " & time'image(data'last_active);
    same_again <= '1';
    wait for 30 ns;
    report "transactions on same_again " & integer'image(trans_count) & ", its last_value " &
      std_logic'image(same_again'last_value) & ", last_active " & time'image(same_again'last_active);
    wait;
  end process;
end architecture;
