-- An I2C-like open-drain bus: several masters drive '0' or 'Z', a weak pull-up drives 'H', and a
-- monitor reads the resolved level and checks for contention with a strong '1' driver.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal sda, scl   : std_logic;
  signal data_bus   : std_logic_vector(3 downto 0);
  signal samples    : string(1 to 12) := (others => ' ');
  signal sample_idx : natural := 1;
  signal done       : boolean := false;

  procedure drive_low(signal line_s : out std_logic; constant t : time) is
  begin
    line_s <= '0';
    wait for t;
    line_s <= 'Z';
  end procedure;
begin
  sda <= 'H';
  scl <= 'H';
  data_bus <= "HHHH";
  data_bus <= "ZZZZ", "0ZZZ" after 30 ns, "ZZZZ" after 40 ns, "Z1ZZ" after 50 ns, "ZZZZ" after 60 ns;

  master_a : process
  begin
    sda <= 'Z';
    scl <= 'Z';
    wait for 10 ns;
    drive_low(sda, 10 ns);
    wait for 20 ns;
    sda <= '1';       -- a push-pull driver against the pull-up
    wait for 5 ns;
    sda <= 'Z';
    wait;
  end process;

  master_b : process
  begin
    sda <= 'Z';
    scl <= 'Z';
    wait for 15 ns;
    drive_low(sda, 10 ns);
    drive_low(scl, 5 ns);
    wait for 10 ns;
    sda <= '0';       -- contention with master_a's '1'
    wait for 5 ns;
    sda <= 'Z';
    wait;
  end process;

  monitor : process (sda, scl)
    variable c : character;
  begin
    c := std_logic'image(sda)(2);
    if sample_idx <= samples'high then
      samples(sample_idx) <= c;
      sample_idx <= sample_idx + 1;
    end if;
    report "t=" & time'image(now) & " sda=" & std_logic'image(sda) & " scl=" & std_logic'image(scl)
      & " sda01=" & std_logic'image(to_x01(sda));
    if sda = 'X' then
      report "contention on sda" severity warning;
    end if;
  end process;

  bus_monitor : process (data_bus)
  begin
    report "bus " & to_string(data_bus) & " read as " & to_string(to_01(data_bus, '0'))
      & " hex " & to_hstring(to_x01(data_bus));
  end process;

  finish : process
  begin
    wait for 80 ns;
    report "sda history " & samples(1 to sample_idx - 1);
    assert to_x01(sda) = '1' report "sda should be released" severity error;
    wait;
  end process;
end architecture sim;
