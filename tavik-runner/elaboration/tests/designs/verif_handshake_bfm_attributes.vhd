library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity slave is
  port (clk, rst : in std_logic; req : in std_logic; ack : out std_logic;
        din : in std_logic_vector(7 downto 0); total : out natural);
end entity;
architecture rtl of slave is
  type st_t is (idle, busy, done);
  signal st : st_t := idle;
  signal wait_cnt : natural := 0;
begin
  process (clk, rst)
    variable acc : natural := 0;
  begin
    if rst = '1' then
      st <= idle; ack <= '0'; acc := 0; total <= 0;
    elsif rising_edge(clk) then
      case st is
        when idle =>
          if req = '1' then st <= busy; wait_cnt <= to_integer(unsigned(din(1 downto 0))); end if;
        when busy =>
          if wait_cnt = 0 then
            acc := acc + to_integer(unsigned(din)); total <= acc; ack <= '1'; st <= done;
          else
            wait_cnt <= wait_cnt - 1;
          end if;
        when done =>
          if req = '0' then ack <= '0'; st <= idle; end if;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk, rst, req, ack : std_logic := '0';
  signal din : std_logic_vector(7 downto 0) := (others => '0');
  signal total : natural;
  signal running : boolean := true;
  procedure send(signal req : out std_logic; signal din : out std_logic_vector; signal ack : in std_logic;
                 signal clk : in std_logic; v : natural) is
    variable t0 : time;
  begin
    wait until rising_edge(clk);
    din <= std_logic_vector(to_unsigned(v, din'length));
    req <= '1';
    t0 := now;
    wait until rising_edge(clk) and ack = '1';
    req <= '0';
    wait until ack = '0' for 100 ns;
    assert ack = '0' report "ack stuck" severity error;
    report "sent " & integer'image(v) & " took " & time'image(now - t0) & " ack last_value " & std_logic'image(ack'last_value) &
           " ack'last_event " & time'image(ack'last_event);
  end procedure;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.slave port map (clk, rst, req, ack, din, total);
  process
  begin
    rst <= '1';
    wait for 12 ns;
    report "rst stable " & boolean'image(rst'stable(10 ns)) & " " & boolean'image(rst'stable(13 ns)) & " event? " & boolean'image(rst'event);
    rst <= '0';
    wait for 0 ns;
    report "rst event " & boolean'image(rst'event) & " active " & boolean'image(rst'active);
    for i in 1 to 5 loop
      send(req, din, ack, clk, i * 13);
    end loop;
    wait until rising_edge(clk);
    report "total " & integer'image(total) & " at " & time'image(now) & " path " & tb'path_name;
    running <= false;
    wait for 20 ns;
    report "clk quiet " & boolean'image(clk'stable(15 ns)) & " clk delayed " & std_logic'image(clk'delayed(3 ns));
    std.env.stop;
    report "after stop" severity failure;
  end process;
end architecture;
