library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal req, ack : std_logic := '0';
  signal data : std_logic_vector(15 downto 0) := (others => '0');
  signal stop : boolean := false;
  type hist_t is array (0 to 7) of natural;
  procedure handshake(signal r : out std_logic; signal a : in std_logic; signal c : in std_logic;
                      signal d : out std_logic_vector; value : unsigned; variable waited : inout natural) is
    variable local : unsigned(value'range) := value;
    variable tries : natural := 0;
  begin
    d <= std_logic_vector(local);
    r <= '1';
    loop
      wait until rising_edge(c) for 37 ns;
      tries := tries + 1;
      exit when a = '1';
      if tries > 20 then
        report "no ack for " & to_hstring(local) severity error;
        exit;
      end if;
    end loop;
    r <= '0';
    wait until a = '0' for 100 ns;
    waited := waited + tries;
  end procedure;
begin
  clk <= not clk after 5 ns when not stop;
  -- the responder acks after a delay that depends on the data
  resp : process
    variable delay : natural;
  begin
    wait until req = '1';
    delay := to_integer(unsigned(data(2 downto 0)));
    for i in 1 to delay loop
      wait until rising_edge(clk);
    end loop;
    ack <= '1';
    wait until req = '0';
    ack <= '0';
  end process;
  drv : process
    variable v : unsigned(15 downto 0) := x"0001";
    variable waited : natural := 0;
    variable hist : hist_t := (others => 0);
  begin
    for n in 1 to 3000 loop
      v := v(14 downto 0) & (v(15) xor v(4) xor v(2) xor v(1));
      handshake(req, ack, clk, data, v, waited);
      hist(to_integer(v(2 downto 0))) := hist(to_integer(v(2 downto 0))) + 1;
      if n mod 600 = 0 then
        report "n=" & integer'image(n) & " v=" & to_hstring(v) & " waited=" & integer'image(waited) & " t=" & time'image(now);
      end if;
    end loop;
    for i in hist'range loop
      report "hist " & integer'image(i) & " " & integer'image(hist(i));
    end loop;
    stop <= true;
    wait;
  end process;
end;
