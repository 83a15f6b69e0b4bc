-- A saturating accumulator written with std_logic_signed: comparisons of a
-- std_logic_vector with integer limits, abs and unary minus, sxt widening,
-- conv_integer of a signed view, and a clock enable on a rising edge.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;

entity sat_acc is
  port (clk, ce, clr : in std_logic;
        din : in std_logic_vector(7 downto 0);
        acc : out std_logic_vector(9 downto 0);
        sat, mag_big : out std_logic);
end sat_acc;

architecture rtl of sat_acc is
  constant MAXV : integer := 511;
  constant MINV : integer := -512;
  signal r : std_logic_vector(9 downto 0) := (others => '0');
begin
  process (clk)
    variable next_v : std_logic_vector(10 downto 0);
  begin
    if clk'event and clk = '1' and ce = '1' then
      sat <= '0';
      if clr = '1' then
        r <= (others => '0');
      else
        next_v := sxt(r, 11) + sxt(din, 11);
        if next_v > MAXV then
          r <= conv_std_logic_vector(MAXV, 10);
          sat <= '1';
        elsif next_v < MINV then
          r <= conv_std_logic_vector(MINV, 10);
          sat <= '1';
        else
          r <= next_v(9 downto 0);
        end if;
      end if;
    end if;
  end process;
  acc <= r;
  mag_big <= '1' when abs r >= 256 else '0';
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;

entity tb is
end tb;

architecture bench of tb is
  signal clk, ce, clr, sat, big : std_logic := '0';
  signal din : std_logic_vector(7 downto 0) := (others => '0');
  signal acc : std_logic_vector(9 downto 0);
begin
  dut : entity work.sat_acc port map (clk, ce, clr, din, acc, sat, big);
  clk <= not clk after 5 ns;

  process
    procedure step(v : integer; enable : std_logic := '1') is
    begin
      din <= conv_std_logic_vector(v, 8);
      ce <= enable;
      wait until clk'event and clk = '1';
      wait for 1 ns;
      report "add " & integer'image(v) & " ce " & std_logic'image(enable) & ": acc "
        & integer'image(conv_integer(acc)) & " sat " & std_logic'image(sat) & " big " & std_logic'image(big);
    end procedure;
  begin
    clr <= '1';
    ce <= '1';
    wait until clk'event and clk = '1';
    clr <= '0';
    for i in 1 to 5 loop
      step(120);
    end loop;
    step(-128, '0');
    step(-128);
    for i in 1 to 8 loop
      step(-128);
    end loop;
    din <= -din;
    wait for 0 ns;
    report "negated input " & integer'image(conv_integer(din)) severity note;
    std.env.stop;
  end process;
end bench;
