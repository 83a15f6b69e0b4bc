-- std_logic_signed makes std_logic_vector arithmetic two's complement:
-- comparisons with negative integers, conv_integer of negative vectors,
-- "*" widening, shifts through concatenation, and a saturating adder unit
-- whose bench models the same arithmetic with integers.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_signed.all;

entity sat_adder is
  port (a, b : in std_logic_vector(7 downto 0);
        y : out std_logic_vector(7 downto 0);
        clipped : out std_logic);
end sat_adder;

architecture rtl of sat_adder is
begin
  process (a, b)
    variable wide : std_logic_vector(8 downto 0);
  begin
    wide := (a(7) & a) + (b(7) & b);
    if wide > 127 then
      y <= "01111111";
      clipped <= '1';
    elsif wide < -128 then
      y <= "10000000";
      clipped <= '1';
    else
      y <= wide(7 downto 0);
      clipped <= '0';
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;

entity tb is
end tb;

architecture test of tb is
  component sat_adder
    port (a, b : in std_logic_vector(7 downto 0);
          y : out std_logic_vector(7 downto 0);
          clipped : out std_logic);
  end component;
  signal a, b, y : std_logic_vector(7 downto 0) := (others => '0');
  signal clipped : std_logic;
begin
  dut : sat_adder port map (a, b, y, clipped);

  process
    variable m : integer;
    variable p : std_logic_vector(15 downto 0);
    variable clip_count : natural := 0;
  begin
    a <= conv_std_logic_vector(-100, 8);
    wait for 1 ns;
    report "a = " & integer'image(conv_integer(a)) & ", a < -99 is " & boolean'image(a < -99)
      & ", a >= 0 is " & boolean'image(a >= 0);
    p := a * conv_std_logic_vector(77, 8);
    report "a * 77 = " & integer'image(conv_integer(p)) & " in " & integer'image(p'length) & " bits";
    report "a shifted right arithmetically: " & integer'image(conv_integer(a(7) & a(7 downto 1)))
      & ", logically: " & integer'image(conv_integer('0' & a(7 downto 1)));
    for i in -4 to 4 loop
      for j in -4 to 4 loop
        a <= conv_std_logic_vector(i * 30, 8);
        b <= conv_std_logic_vector(j * 31, 8);
        wait for 1 ns;
        m := i * 30 + j * 31;
        if m > 127 then
          m := 127;
        elsif m < -128 then
          m := -128;
        end if;
        assert conv_integer(y) = m
          report "sum of " & integer'image(i * 30) & " and " & integer'image(j * 31) & " gave "
            & integer'image(conv_integer(y)) severity error;
        if clipped = '1' then
          clip_count := clip_count + 1;
        end if;
      end loop;
    end loop;
    report "clipped " & integer'image(clip_count) & " of 81 sums, last y " & to_string(y);
    wait;
  end process;
end test;
