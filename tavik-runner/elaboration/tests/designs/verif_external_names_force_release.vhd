library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (W : positive := 4);
  port (clk, rst : in std_logic; q : out unsigned(W - 1 downto 0));
end entity;
architecture rtl of counter is
  signal cnt : unsigned(W - 1 downto 0) := (others => '0');
  signal wrapped : boolean := false;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        cnt <= (others => '0');
      else
        cnt <= cnt + 1;
        if cnt = 2 ** W - 1 then wrapped <= true; end if;
      end if;
    end if;
  end process;
  q <= cnt;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity wrapper is
  port (clk, rst : in std_logic; q : out unsigned(3 downto 0));
end entity;
architecture str of wrapper is
begin
  u_cnt : entity work.counter generic map (W => 4) port map (clk => clk, rst => rst, q => q);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal q : unsigned(3 downto 0);
  signal stop : boolean := false;
  constant period : time := 10 ns;
begin
  clk <= not clk after period / 2 when not stop;
  dut : entity work.wrapper port map (clk => clk, rst => rst, q => q);

  process
    alias cnt is <<signal .tb.dut.u_cnt.cnt : unsigned(3 downto 0)>>;
    alias wrapped is <<signal dut.u_cnt.wrapped : boolean>>;
    alias qx is <<signal .tb.dut.q : unsigned(3 downto 0)>>;
    constant w : positive := <<constant .tb.dut.u_cnt.W : positive>>;
  begin
    report "width " & integer'image(w);
    wait for 2 * period;
    rst <= '0';
    wait until cnt = 5;
    report "cnt reached 5 at " & time'image(now) & " q=" & to_string(q);
    cnt <= force "1100";
    wait for 1 ns;
    report "forced cnt " & to_string(cnt) & " q=" & to_string(q);
    wait for 3 * period;
    report "still forced " & to_string(cnt);
    cnt <= release;
    wait until rising_edge(clk);
    wait for 1 ns;
    report "released " & to_string(cnt);
    wait until wrapped;
    report "wrapped at " & time'image(now) & " q=" & to_string(q);
    qx <= force out "0000";
    wait for 1 ns;
    report "q force out " & to_string(q);
    qx <= release out;
    wait for period;
    report "q after release " & to_string(q);
    stop <= true;
    wait;
  end process;
end architecture;
