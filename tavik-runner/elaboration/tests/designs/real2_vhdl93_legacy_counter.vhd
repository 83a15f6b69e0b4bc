-- VHDL-93 style design: std_logic_arith and std_logic_unsigned, conv_integer, 'event and clk = '1',
-- wait until clk'event, and a shared variable of an ordinary type
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity updown is
  port (clk, reset, up : in std_logic; load : in std_logic; din : in std_logic_vector(7 downto 0);
        count : out std_logic_vector(7 downto 0); tc : out std_logic);
end updown;

architecture behavioral of updown is
  signal cnt : std_logic_vector(7 downto 0);
begin
  process (clk, reset)
  begin
    if reset = '1' then
      cnt <= (others => '0');
    elsif clk'event and clk = '1' then
      if load = '1' then
        cnt <= din;
      elsif up = '1' then
        cnt <= cnt + 1;
      else
        cnt <= cnt - "00000001";
      end if;
    end if;
  end process;
  count <= cnt;
  tc <= '1' when (up = '1' and cnt = x"FF") or (up = '0' and conv_integer(cnt) = 0) else '0';
end behavioral;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture test of tb is
  signal clk : std_logic := '0';
  signal reset, up, load, tc : std_logic := '0';
  signal din, count : std_logic_vector(7 downto 0) := (others => '0');
  shared variable edges : integer := 0;
  signal finished : boolean := false;
begin
  uut : entity work.updown port map (clk, reset, up, load, din, count, tc);

  clkgen : process
  begin
    while not finished loop
      clk <= '0'; wait for 5 ns;
      clk <= '1'; wait for 5 ns;
    end loop;
    wait;
  end process;

  counter : process
  begin
    wait until clk'event;
    if clk = '1' then edges := edges + 1; end if;
  end process;

  stim : process
    variable tc_seen : integer := 0;
  begin
    reset <= '1';
    wait for 12 ns;
    reset <= '0';
    din <= conv_std_logic_vector(250, 8);
    load <= '1';
    wait until clk'event and clk = '1';
    load <= '0';
    up <= '1';
    for i in 1 to 10 loop
      wait until clk'event and clk = '1';
      if tc = '1' then
        tc_seen := tc_seen + 1;
        report "terminal count up at " & integer'image(conv_integer(count));
      end if;
    end loop;
    report "after counting up: " & integer'image(conv_integer(count)) & " signed view "
      & integer'image(conv_integer(signed(count)));
    up <= '0';
    for i in 1 to 8 loop
      wait until clk'event and clk = '1';
      if tc = '1' then
        tc_seen := tc_seen + 1;
        report "terminal count down";
      end if;
    end loop;
    report "count " & integer'image(conv_integer(unsigned(count))) & " tc seen "
      & integer'image(tc_seen) & " rising edges " & integer'image(edges);
    finished <= true;
    wait;
  end process;
end test;
