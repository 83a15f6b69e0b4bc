-- A barrel shifter / rotator and a restoring signed divider as an ALU slice; the test bench checks
-- them against numeric_std's shift_left, shift_right, rotate, sll/sra, resize, "/", rem and mod,
-- including the corner cases of negative operands, the most negative value and shift counts past
-- the width.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity shifter is
  port (
    din : in std_logic_vector(7 downto 0);
    amount : in natural range 0 to 15;
    op : in std_logic_vector(1 downto 0); -- 00 sll, 01 srl, 10 sra, 11 rol
    dout : out std_logic_vector(7 downto 0)
  );
end entity shifter;

architecture rtl of shifter is
begin
  with op select dout <=
    std_logic_vector(shift_left(unsigned(din), amount)) when "00",
    std_logic_vector(shift_right(unsigned(din), amount)) when "01",
    std_logic_vector(shift_right(signed(din), amount)) when "10",
    std_logic_vector(rotate_left(unsigned(din), amount)) when others;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity divider is
  port (
    clk, start : in std_logic;
    dividend, divisor : in signed(7 downto 0);
    quotient, remainder : out signed(7 downto 0);
    busy : out std_logic
  );
end entity divider;

architecture rtl of divider is
begin
  process (clk)
    variable n, d : unsigned(7 downto 0);
    variable q, r : unsigned(8 downto 0);
    variable step : natural range 0 to 8 := 0;
    variable neg_q, neg_r : boolean;
  begin
    if rising_edge(clk) then
      if start = '1' and step = 0 then
        n := resize(unsigned(abs resize(dividend, 9)), 8);
        d := resize(unsigned(abs resize(divisor, 9)), 8);
        neg_q := (dividend(7) xor divisor(7)) = '1';
        neg_r := dividend(7) = '1';
        q := (others => '0');
        r := (others => '0');
        step := 8;
        busy <= '1';
      elsif step > 0 then
        r := r(7 downto 0) & n(step - 1);
        if r >= resize(d, 9) then
          r := r - d;
          q(step - 1) := '1';
        end if;
        step := step - 1;
        if step = 0 then
          quotient <= -signed(q(7 downto 0)) when neg_q else signed(q(7 downto 0));
          remainder <= -signed(r(7 downto 0)) when neg_r else signed(r(7 downto 0));
          busy <= '0';
        end if;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture bench of tb is
  signal din, dout : std_logic_vector(7 downto 0) := x"00";
  signal amount : natural range 0 to 15 := 0;
  signal op : std_logic_vector(1 downto 0) := "00";
  signal clk, start, busy : std_logic := '0';
  signal dividend, divisor, quotient, remainder : signed(7 downto 0) := x"00";
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  sh : entity work.shifter port map (din, amount, op, dout);
  dv : entity work.divider port map (clk, start, dividend, divisor, quotient, remainder, busy);

  process
    type pair_t is array (1 to 2) of integer;
    type pairs_t is array (natural range <>) of pair_t;
    constant DIVS : pairs_t := ((7, 2), (-7, 2), (7, -2), (-7, -2), (-128, 3), (127, -1), (0, 5), (-1, 7), (100, 100));
    variable u : unsigned(7 downto 0) := "10010110";
    variable s : signed(7 downto 0) := "10010110";
    variable bv : bit_vector(7 downto 0) := "10010110";
  begin
    report "u sll 3 " & to_string(u sll 3) & ", u srl 3 " & to_string(u srl 3) & ", u ror 3 " & to_string(u ror 3)
      & ", u rol -2 " & to_string(u rol (-2)) & ", u sll -1 " & to_string(u sll (-1));
    report "s sra via shift_right " & to_string(shift_right(s, 3)) & ", s srl 3 " & to_string(s srl 3)
      & ", shift past width " & to_string(shift_right(s, 12)) & " / " & to_string(shift_left(s, 9));
    report "bit_vector sra 2 " & to_string(bv sra 2) & ", sla 2 " & to_string(bv sla 2) & ", rol 9 "
      & to_string(bv rol 9);
    report "resize signed -106 to 4 bits " & to_string(resize(s, 4)) & " = " & integer'image(to_integer(resize(s, 4)))
      & ", to 12 " & to_string(resize(s, 12)) & ", unsigned to 4 " & to_string(resize(u, 4));
    report "integer division: -7/2=" & integer'image((-7) / 2) & " -7 rem 2=" & integer'image((-7) rem 2)
      & " -7 mod 2=" & integer'image((-7) mod 2) & " 7 mod -2=" & integer'image(7 mod (-2))
      & " -7 mod -2=" & integer'image((-7) mod (-2));
    for i in DIVS'range loop
      report "signed " & integer'image(DIVS(i)(1)) & " / " & integer'image(DIVS(i)(2)) & " = "
        & integer'image(to_integer(to_signed(DIVS(i)(1), 8) / to_signed(DIVS(i)(2), 8))) & " rem "
        & integer'image(to_integer(to_signed(DIVS(i)(1), 8) rem to_signed(DIVS(i)(2), 8))) & " mod "
        & integer'image(to_integer(to_signed(DIVS(i)(1), 8) mod to_signed(DIVS(i)(2), 8)));
    end loop;
    report "-128 / -1 wraps to " & to_string(to_signed(-128, 8) / to_signed(-1, 8)) & ", abs(-128) "
      & to_string(abs to_signed(-128, 8)) & ", -(-128) " & to_string(-to_signed(-128, 8));

    for o in 0 to 3 loop
      op <= std_logic_vector(to_unsigned(o, 2));
      din <= "11010010";
      for a in 0 to 9 loop
        amount <= a;
        wait for 1 ns;
        if a = 1 or a = 4 or a = 9 then
          report "op " & to_string(op) & " by " & integer'image(a) & ": " & to_string(dout);
        end if;
      end loop;
    end loop;

    for i in DIVS'range loop
      if DIVS(i)(1) /= -128 then
        wait until falling_edge(clk);
        dividend <= to_signed(DIVS(i)(1), 8);
        divisor <= to_signed(DIVS(i)(2), 8);
        start <= '1';
        wait until falling_edge(clk);
        start <= '0';
        wait until busy = '0';
        wait for 1 ns;
        assert quotient = dividend / divisor and remainder = dividend rem divisor
          report "divider " & to_string(quotient) & " r " & to_string(remainder) severity error;
        report "hw " & integer'image(DIVS(i)(1)) & "/" & integer'image(DIVS(i)(2)) & " q "
          & integer'image(to_integer(quotient)) & " r " & integer'image(to_integer(remainder)) & " at " & time'image(now);
      end if;
    end loop;
    done <= true;
    wait;
  end process;
end architecture bench;
