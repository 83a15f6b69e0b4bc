-- A reference model in numeric_bit (bit_vector arithmetic) checked against a DUT model written with
-- numeric_std_unsigned on std_ulogic_vector: sums, products, shifts, comparisons, rising_edge of BIT,
-- `??` on BIT and conversions between the two worlds.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_bit.all;

package model_bit is
  function model_step(acc : bit_vector(11 downto 0); x : bit_vector(7 downto 0)) return bit_vector;
end package;

package body model_bit is
  function model_step(acc : bit_vector(11 downto 0); x : bit_vector(7 downto 0)) return bit_vector is
    variable a : unsigned(11 downto 0) := unsigned(acc);
    variable v : unsigned(7 downto 0) := unsigned(x);
  begin
    a := a + resize(v * 3, 12);
    if a > 3000 then
      a := shift_right(a, 2);
    end if;
    return bit_vector(rotate_left(a, 1));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;

package model_std is
  function dut_step(acc : std_ulogic_vector(11 downto 0); x : std_ulogic_vector(7 downto 0))
    return std_ulogic_vector;
end package;

package body model_std is
  function dut_step(acc : std_ulogic_vector(11 downto 0); x : std_ulogic_vector(7 downto 0))
    return std_ulogic_vector is
    variable a : std_ulogic_vector(11 downto 0) := acc;
  begin
    a := a + resize(x * "11", 12);
    if a > 3000 then
      a := a srl 2;
    end if;
    return a(10 downto 0) & a(11);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.model_bit.all;
use work.model_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal bclk : bit := '0';
  signal ticks : natural := 0;
begin
  bclk <= not bclk after 2 ns when ticks < 6;

  process (bclk)
  begin
    if rising_edge(bclk) then
      ticks <= ticks + 1;
    end if;
  end process;

  process
    variable ab : bit_vector(11 downto 0) := (others => '0');
    variable au : std_ulogic_vector(11 downto 0) := (others => '0');
    variable xb : bit_vector(7 downto 0);
    variable errors : natural := 0;
    variable flag : bit := '1';
  begin
    for i in 0 to 40 loop
      xb := bit_vector(ieee.numeric_bit.to_unsigned((i * 37 + 11) mod 256, 8));
      ab := model_step(ab, xb);
      au := dut_step(au, to_stdulogicvector(xb));
      if to_bitvector(au) /= ab then
        errors := errors + 1;
        report "step " & integer'image(i) & ": " & to_hstring(au) & " /= " & to_hstring(ab) severity error;
      end if;
    end loop;
    report "41 steps, errors " & integer'image(errors) & ", final " & to_hstring(ab) & " = " &
      integer'image(ieee.numeric_bit.to_integer(ieee.numeric_bit.unsigned(ab))) & " = " &
      integer'image(ieee.numeric_std_unsigned.to_integer(au));
    if ?? flag then
      report "bit condition, signed " & integer'image(ieee.numeric_bit.to_integer(ieee.numeric_bit.signed'("1011"))) &
        ", sll " & to_string(bit_vector'("0011") sll 1) & ", reduce xor " & to_string(xor bit_vector'("1101"));
    end if;
    wait for 30 ns;
    report "bit clock rising edges " & integer'image(ticks);
    wait;
  end process;
end architecture;
