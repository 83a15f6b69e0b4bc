library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pwm is
  generic (bits : natural := 4);
  port (clk, srst, ce : in std_logic; duty : in unsigned(bits - 1 downto 0); o : out std_logic);
end entity;

architecture rtl of pwm is
  signal cnt : unsigned(bits - 1 downto 0);
begin
  process
  begin
    wait until rising_edge(clk);
    if srst = '1' then
      cnt <= (others => '0');
      o <= '0';
    elsif ce = '1' then
      cnt <= cnt + 1;
      if cnt < duty then
        o <= '1';
      else
        o <= '0';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal srst : std_logic := '1';
  signal ce : std_logic := '0';
  signal duty : unsigned(3 downto 0) := to_unsigned(5, 4);
  signal o : std_logic;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  dut : entity work.pwm generic map (4) port map (clk, srst, ce, duty, o);

  ce_gen : process
  begin
    wait until clk = '1';
    ce <= not ce;
  end process;

  process
    variable high : natural;
  begin
    wait for 22 ns;
    srst <= '0';
    for d in 0 to 3 loop
      duty <= to_unsigned(d * 5, 4);
      high := 0;
      for i in 1 to 64 loop
        wait until rising_edge(clk);
        if o = '1' then high := high + 1; end if;
      end loop;
      report "duty " & integer'image(d * 5) & " high cycles " & integer'image(high) & " of 64";
    end loop;
    finished <= true;
    wait;
  end process;
end architecture;
