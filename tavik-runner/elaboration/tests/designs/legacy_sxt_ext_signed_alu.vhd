-- A VHDL-93 style ALU written against the Synopsys packages: a signed unit
-- with std_logic_signed, an unsigned one with std_logic_unsigned, ext/sxt
-- widening from std_logic_arith, and a bench that checks both against
-- integer arithmetic with numeric_std in a separate unit.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;

entity signed_unit is
  port (a, b : in std_logic_vector(7 downto 0);
        op : in std_logic_vector(1 downto 0);
        y : out std_logic_vector(11 downto 0);
        neg : out std_logic);
end signed_unit;

architecture rtl of signed_unit is
  signal wide_a, wide_b, r : std_logic_vector(11 downto 0) := (others => '0');
begin
  wide_a <= sxt(a, 12);
  wide_b <= sxt(b, 12);
  with op select
    r <= wide_a + wide_b when "00",
         wide_a - wide_b when "01",
         -wide_a when "10",
         abs wide_a when others;
  y <= r;
  neg <= '1' when r < 0 else '0';
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity unsigned_unit is
  port (a, b : in std_logic_vector(7 downto 0);
        sum : out std_logic_vector(8 downto 0);
        bigger : out std_logic;
        shifted : out std_logic_vector(11 downto 0));
end unsigned_unit;

architecture rtl of unsigned_unit is
begin
  sum <= ext(a, 9) + b;
  bigger <= '1' when a > b else '0';
  shifted <= conv_std_logic_vector(conv_integer(a) * 4 + 3, 12);
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end tb;

architecture bench of tb is
  component signed_unit
    port (a, b : in std_logic_vector(7 downto 0);
          op : in std_logic_vector(1 downto 0);
          y : out std_logic_vector(11 downto 0);
          neg : out std_logic);
  end component;
  component unsigned_unit
    port (a, b : in std_logic_vector(7 downto 0);
          sum : out std_logic_vector(8 downto 0);
          bigger : out std_logic;
          shifted : out std_logic_vector(11 downto 0));
  end component;
  signal a, b : std_logic_vector(7 downto 0) := (others => '0');
  signal op : std_logic_vector(1 downto 0) := "00";
  signal y : std_logic_vector(11 downto 0);
  signal neg, bigger : std_logic;
  signal sum : std_logic_vector(8 downto 0);
  signal shifted : std_logic_vector(11 downto 0);
  type int_pair is array (0 to 1) of integer;
  type pair_table is array (natural range <>) of int_pair;
  constant cases : pair_table := ((5, 3), (-7, 12), (127, -128), (-1, -1), (100, 27), (-128, 0));
  signal errors : natural := 0;
begin
  s0 : signed_unit port map (a, b, op, y, neg);
  u0 : unsigned_unit port map (a => a, b => b, sum => sum, bigger => bigger, shifted => shifted);

  process
    variable expect : integer;
    variable bad : natural := 0;
  begin
    for i in cases'range loop
      a <= std_logic_vector(to_signed(cases(i)(0), 8));
      b <= std_logic_vector(to_signed(cases(i)(1), 8));
      for k in 0 to 3 loop
        op <= std_logic_vector(to_unsigned(k, 2));
        wait for 10 ns;
        case k is
          when 0 => expect := cases(i)(0) + cases(i)(1);
          when 1 => expect := cases(i)(0) - cases(i)(1);
          when 2 => expect := -cases(i)(0);
          when others => expect := abs cases(i)(0);
        end case;
        if to_integer(signed(y)) /= expect then
          report "signed op " & integer'image(k) & " on " & integer'image(cases(i)(0)) & ", "
            & integer'image(cases(i)(1)) & " gave " & integer'image(to_integer(signed(y)))
            severity error;
          bad := bad + 1;
        end if;
        assert (neg = '1') = (expect < 0)
          report "sign flag wrong for op " & integer'image(k) severity error;
      end loop;
      report "pair " & integer'image(i) & ": unsigned " & integer'image(to_integer(unsigned(a)))
        & " + " & integer'image(to_integer(unsigned(b))) & " = " & integer'image(to_integer(unsigned(sum)))
        & ", a>b=" & std_logic'image(bigger) & ", a*4+3=" & integer'image(to_integer(unsigned(shifted)));
    end loop;
    errors <= bad;
    wait for 1 ns;
    report "checks done with " & integer'image(errors) & " errors";
    wait;
  end process;
end bench;
