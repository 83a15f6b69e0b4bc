library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal valid, ready : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := x"00";
  signal running : boolean := true;
  constant SETUP : time := 2 ns;
  constant HOLD : time := 1 ns;
begin
  clk <= not clk after 5 ns when running;

  setup_hold : process (clk, data)
  begin
    if rising_edge(clk) and valid = '1' then
      if not data'stable(SETUP) then
        report "setup violation: data changed " & time'image(data'last_event) & " before edge at " & time'image(now) severity warning;
      end if;
    end if;
    if data'event and clk = '1' and clk'last_event < HOLD then
      report "hold violation: data changed " & time'image(clk'last_event) & " after edge" severity warning;
    end if;
  end process;

  handshake : process (clk)
    variable captured : line;
  begin
    if rising_edge(clk) and valid = '1' and ready = '1' then
      captured := new string'("transfer " & to_hstring(data) & " valid for " & time'image(now - valid'last_event)
        & " last value of data " & to_hstring(data'last_value));
    elsif falling_edge(clk) and captured /= null then
      report captured.all & ", reported at " & time'image(now);
      deallocate(captured);
    end if;
  end process;

  quiet_watch : process
  begin
    wait until valid'quiet(25 ns) and valid = '1' for 200 ns;
    report "valid quiet for 25 ns at " & time'image(now) & " active count check " & boolean'image(valid'active);
    wait;
  end process;

  stim : process
  begin
    wait until falling_edge(clk);
    valid <= '1';
    data <= x"A1";
    ready <= '1';
    wait until falling_edge(clk);
    data <= x"B2";
    wait for 4 ns;
    data <= x"C3";
    wait until rising_edge(clk);
    wait for 0.5 ns;
    data <= x"D4";
    wait until falling_edge(clk);
    ready <= '0';
    wait for 40 ns;
    valid <= '0';
    running <= false;
    wait;
  end process;
end architecture;
