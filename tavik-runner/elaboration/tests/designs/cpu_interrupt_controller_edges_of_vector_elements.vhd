library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal irq : std_logic_vector(3 downto 0) := (others => '0');
  signal pending : std_logic_vector(3 downto 0) := (others => '0');
  signal ack : std_logic_vector(3 downto 0) := (others => '0');
  signal clk : std_logic := '0';
  signal vector : natural range 0 to 15 := 0;
  signal serviced : natural := 0;
  signal done : boolean := false;
  signal mask : std_logic_vector(3 downto 0) := "1101";
begin
  clk <= not clk after 5 ns when not done;
  edges : for i in irq'range generate
    process (irq(i), ack(i))
    begin
      if ack(i) = '1' then
        pending(i) <= '0';
      elsif rising_edge(irq(i)) then
        pending(i) <= '1';
      end if;
    end process;
  end generate;
  ctrl : process (clk)
    variable active : std_logic_vector(3 downto 0);
  begin
    if rising_edge(clk) then
      ack <= (others => '0');
      active := pending and mask;
      for i in active'high downto active'low loop
        if active(i) = '1' then
          vector <= 8 + i;
          ack(i) <= '1';
          serviced <= serviced + 1;
          report "service irq " & integer'image(i) & " pending " & to_string(pending) & " at " & time'image(now);
          exit;
        end if;
      end loop;
    end if;
  end process;
  stim : process
  begin
    wait for 12 ns;
    irq <= "0101";
    wait for 3 ns;
    irq <= "0000";
    wait for 20 ns;
    irq(3) <= '1'; irq(1) <= '1';
    wait for 10 ns;
    irq <= "0000";
    wait for 50 ns;
    report "serviced " & integer'image(serviced) & " last vector " & integer'image(vector) & " pending " & to_string(pending)
      & " irq(1) last event " & time'image(irq(1)'last_event) & " stable " & boolean'image(irq'stable(20 ns));
    done <= true;
    wait;
  end process;
end;
