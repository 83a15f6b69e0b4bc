-- A multiply-accumulate unit with a 100-bit accumulator fed by a 64-bit generator: wide products, sums,
-- shifts, MOD and division of signed values, and an overflow flag for a 48-bit view of the sum.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mac is
  generic (AW : positive := 36; BW : positive := 30; ACCW : positive := 100);
  port (clk, clr : in std_logic; a : in signed(AW - 1 downto 0); b : in signed(BW - 1 downto 0);
        acc : out signed(ACCW - 1 downto 0); acc_narrow : out signed(47 downto 0); ovf : out std_logic);
end entity;

architecture rtl of mac is
  signal r : signed(ACCW - 1 downto 0) := (others => '0');
begin
  process (clk)
    variable p : signed(AW + BW - 1 downto 0);
    variable n : signed(ACCW - 1 downto 0);
  begin
    if rising_edge(clk) then
      p := a * b;
      if clr = '1' then n := resize(p, ACCW); else n := r + p; end if;
      r <= n;
      acc_narrow <= resize(n, 48);
      if n(ACCW - 1 downto 47) = (ACCW - 1 downto 47 => n(47)) then ovf <= '0'; else ovf <= '1'; end if;
    end if;
  end process;
  acc <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is end entity;

architecture sim of tb is
  signal clk, clr : std_logic := '0';
  signal a : signed(35 downto 0);
  signal b : signed(29 downto 0);
  signal acc : signed(99 downto 0);
  signal nar : signed(47 downto 0);
  signal ovf : std_logic;
  signal halt : boolean := false;
begin
  dut : entity work.mac port map (clk, clr, a, b, acc, nar, ovf);
  clk <= not clk after 5 ns when not halt;
  process
    variable x : unsigned(63 downto 0) := x"0123456789ABCDEF";
  begin
    for i in 0 to 23 loop
      x := x(62 downto 0) & (x(63) xor x(62) xor x(60) xor x(59));
      x := x + x"9E3779B97F4A7C15";
      a <= signed(x(35 downto 0));
      b <= signed(x(63 downto 34));
      if i mod 8 = 0 then clr <= '1'; else clr <= '0'; end if;
      if i = 12 then a <= (35 => '1', others => '0'); b <= (29 => '1', others => '0'); end if;
      wait until rising_edge(clk); wait for 1 ns;
      report "i=" & integer'image(i) & " acc=" & to_hstring(acc) & " nar=" & to_hstring(nar) & " ovf=" & std_logic'image(ovf)
        & " sra=" & to_hstring(shift_right(acc, 67)) & " lo=" & integer'image(to_integer(acc(30 downto 0)))
        & " neg=" & boolean'image(acc < 0) & " mod=" & to_hstring(acc mod to_signed(1000003, 24)) & " div=" & to_hstring(acc / to_signed(-77777, 20));
    end loop;
    halt <= true; wait;
  end process;
end architecture;
