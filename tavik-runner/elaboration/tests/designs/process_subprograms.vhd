library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal d : std_logic_vector(7 downto 0);
  signal valid : std_logic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  stim : process
    constant WIDTH : natural := 8;
    procedure send(v : natural) is
    begin
      d <= std_logic_vector(to_unsigned(v, WIDTH));
      valid <= '1';
      wait until rising_edge(clk);
      valid <= '0';
    end procedure;
    function twice(x : natural) return natural is begin return 2 * x; end;
    procedure idle(n : positive) is begin for i in 1 to n loop wait until rising_edge(clk); end loop; end;
  begin
    send(3); idle(2); send(twice(21));
    wait until rising_edge(clk);
    done <= true;
    wait;
  end process;
  mon : process (clk) begin
    if rising_edge(clk) and valid = '1' then report "got " & to_hstring(d) & " at " & time'image(now); end if;
  end process;
end;
