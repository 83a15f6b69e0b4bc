-- Reduction functions as older cores write them for themselves (a package
-- with and_reduce/or_reduce/xor_reduce loops), next to the VHDL-2008 unary
-- logical operators, driving an LFSR scrambler and a parity checker whose
-- bench compares both forms over a full period.
library ieee;
use ieee.std_logic_1164.all;

package reduce_pkg is
  function and_reduce (v : std_logic_vector) return std_logic;
  function or_reduce (v : std_logic_vector) return std_logic;
  function xor_reduce (v : std_logic_vector) return std_logic;
end package;

package body reduce_pkg is
  function and_reduce (v : std_logic_vector) return std_logic is
    variable r : std_logic := '1';
  begin
    for i in v'range loop
      r := r and v(i);
    end loop;
    return r;
  end function;

  function or_reduce (v : std_logic_vector) return std_logic is
    variable r : std_logic := '0';
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end function;

  function xor_reduce (v : std_logic_vector) return std_logic is
    variable r : std_logic := '0';
  begin
    for i in v'range loop
      r := r xor v(i);
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.reduce_pkg.all;

entity lfsr7 is
  port (clk, rst : in std_logic;
        state : buffer std_logic_vector(6 downto 0);
        parity : out std_logic);
end lfsr7;

architecture rtl of lfsr7 is
begin
  process (clk, rst)
  begin
    if rst = '1' then
      state <= (0 => '1', others => '0');
    elsif clk'event and clk = '1' then
      state <= state(5 downto 0) & (state(6) xor state(5));
    end if;
  end process;
  parity <= xor_reduce(state);
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use work.reduce_pkg.all;

entity tb is
end tb;

architecture test of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal state : std_logic_vector(6 downto 0);
  signal parity : std_logic;
begin
  dut : entity work.lfsr7 port map (clk, rst, state, parity);

  process
    variable seen : std_logic_vector(127 downto 0) := (others => '0');
    variable period, odd, mismatches : natural := 0;
  begin
    wait for 1 ns;
    rst <= '0';
    loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      period := period + 1;
      if parity /= (xor state) or and_reduce(state) /= (and state) or or_reduce(state) /= (or state) then
        mismatches := mismatches + 1;
      end if;
      if parity = '1' then
        odd := odd + 1;
      end if;
      exit when seen(conv_integer(state)) = '1';
      seen(conv_integer(state)) := '1';
    end loop;
    report "period " & integer'image(period - 1) & ", odd parity states " & integer'image(odd)
      & ", all-ones seen " & std_logic'image(seen(127)) & ", zero seen " & std_logic'image(seen(0))
      & ", mismatches " & integer'image(mismatches);
    report "or of nothing " & std_logic'image(or_reduce(seen(3 downto 4)))
      & ", and of nothing " & std_logic'image(and seen(3 downto 4));
    wait;
  end process;
end test;
