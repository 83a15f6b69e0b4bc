-- A counter with a buffer port reads its own driving value. Forcing the bench's signal on that port
-- (force in, the default for a signal that is not a port) changes only the signal's effective value: the
-- port's effective value stays its driving value, so the counter counts on and the bench sees the count
-- again after the release. A force on the bench's input signal does reach the port of mode in.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  port (clk, rst, en : in std_logic; q : buffer unsigned(3 downto 0); top : out std_logic);
end entity;

architecture rtl of counter is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        q <= (others => '0');
      elsif en = '1' then
        q <= q + 1;
      end if;
    end if;
  end process;
  top <= '1' when q = 15 else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal en : std_logic := '0';
  signal q : unsigned(3 downto 0);
  signal top : std_logic;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.counter port map (clk, rst, en, q, top);

  process
    procedure tick(n : positive) is
    begin
      for i in 1 to n loop
        wait until rising_edge(clk);
      end loop;
      wait for 1 ns;
    end procedure;
  begin
    tick(1);
    rst <= '0';
    en <= '1';
    tick(3);
    report "counting q=" & to_string(q);
    en <= force '0';
    tick(2);
    report "enable forced low q=" & to_string(q) & " en=" & std_logic'image(en);
    en <= release;
    tick(1);
    report "enable released q=" & to_string(q);
    q <= force "1110";
    tick(1);
    report "q forced=" & to_string(q) & " top=" & std_logic'image(top);
    q <= release;
    wait for 0 ns;
    report "q released=" & to_string(q);
    tick(1);
    report "q next=" & to_string(q) & " top=" & std_logic'image(top);
    stop <= true;
    wait;
  end process;
end architecture;
