library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal tx : std_logic := '1';
  signal rx_data : std_logic_vector(7 downto 0);
  signal rx_valid : std_logic := '0';
  signal stop : boolean := false;
  constant BIT_T : time := 40 ns;
  procedure uart_send(signal line_s : out std_logic; data : std_logic_vector(7 downto 0)) is
  begin
    line_s <= '0';
    wait for BIT_T;
    for i in 0 to 7 loop
      line_s <= data(i);
      wait for BIT_T;
    end loop;
    line_s <= '1';
    wait for BIT_T;
  end procedure;
  procedure wait_clocks(signal c : in std_logic; n : natural) is
  begin
    for i in 1 to n loop
      wait until rising_edge(c);
    end loop;
  end procedure;
  procedure uart_recv(signal line_s : in std_logic; variable data : out std_logic_vector(7 downto 0); variable ok : out boolean) is
  begin
    wait until line_s = '0' for 2 us;
    if line_s /= '0' then ok := false; return; end if;
    wait for BIT_T / 2;
    for i in 0 to 7 loop
      wait for BIT_T;
      data(i) := line_s;
    end loop;
    wait for BIT_T;
    ok := line_s = '1';
  end procedure;
begin
  clk <= not clk after 5 ns when not stop;
  process begin
    wait_clocks(clk, 3);
    rst <= '0';
    wait_clocks(clk, 2);
    for b in 0 to 9 loop
      uart_send(tx, std_logic_vector(to_unsigned(b * 23 + 5, 8)));
      wait_clocks(clk, b);
    end loop;
    wait;
  end process;
  process
    variable d : std_logic_vector(7 downto 0);
    variable ok : boolean;
    variable n : natural := 0;
  begin
    loop
      uart_recv(tx, d, ok);
      if not ok then
        report "receiver idle after " & integer'image(n) & " bytes at " & time'image(now);
        exit;
      end if;
      n := n + 1;
      rx_data <= d;
      rx_valid <= '1', '0' after 10 ns;
      report "got " & to_hstring(d) & " at " & time'image(now);
    end loop;
    stop <= true;
    wait;
  end process;
end;
