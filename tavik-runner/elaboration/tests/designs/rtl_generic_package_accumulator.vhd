-- A generic package of saturating arithmetic instantiated in two
-- architectures with different widths, plus a generic package with a
-- type generic used as a small delay line.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sat_arith is
  generic (WIDTH : positive; MAXV : natural);
  subtype word is unsigned(WIDTH - 1 downto 0);
  function sat_add (a, b : word) return word;
  function to_word (n : natural) return word;
end package;

package body sat_arith is
  function sat_add (a, b : word) return word is
    variable s : unsigned(WIDTH downto 0) := resize(a, WIDTH + 1) + resize(b, WIDTH + 1);
  begin
    if s > MAXV then
      return to_unsigned(MAXV, WIDTH);
    end if;
    return s(WIDTH - 1 downto 0);
  end function;

  function to_word (n : natural) return word is
  begin
    return to_unsigned(n, WIDTH);
  end function;
end package body;

package delay_types is
  generic (type elem; DEPTH : positive; RESET_VALUE : elem);
  type line_t is array (0 to DEPTH - 1) of elem;
  constant EMPTY : line_t := (others => RESET_VALUE);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity accum is
  generic (WIDTH : positive; MAXV : natural);
  port (clk : in std_logic; inc : in natural; total : out natural);
end entity;

architecture rtl of accum is
  package arith is new work.sat_arith generic map (WIDTH => WIDTH, MAXV => MAXV);
  use arith.all;
  package delays is new work.delay_types generic map (elem => natural, DEPTH => 3, RESET_VALUE => 0);
  use delays.all;
  signal acc : word := (others => '0');
  signal pipe : delays.line_t := delays.EMPTY;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      pipe <= inc & pipe(0 to pipe'high - 1);
      acc <= sat_add(acc, to_word(pipe(pipe'high)));
    end if;
  end process;
  total <= to_integer(acc);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal inc : natural := 0;
  signal t8, t12 : natural;
  package char_delays is new work.delay_types generic map (elem => character, DEPTH => 4, RESET_VALUE => '.');
  use char_delays.all;
  signal text_line : line_t := EMPTY;
begin
  narrow : entity work.accum generic map (WIDTH => 8, MAXV => 200) port map (clk, inc, t8);
  wide : entity work.accum generic map (WIDTH => 12, MAXV => 4000) port map (clk, inc, t12);
  clk <= not clk after 5 ns;

  process
    constant word : string := "RTL!";
    variable shown : string(1 to 4);
  begin
    for i in 1 to 12 loop
      inc <= i * 7;
      if i <= word'length then
        text_line <= word(i) & text_line(0 to 2);
      end if;
      wait until rising_edge(clk);
      wait for 1 ns;
      if i mod 3 = 0 then
        report "cycle " & integer'image(i) & " narrow " & integer'image(t8) & " wide " & integer'image(t12);
      end if;
    end loop;
    for i in text_line'range loop
      shown(i + 1) := text_line(i);
    end loop;
    report "text line " & shown;
    std.env.finish;
    wait;
  end process;
end architecture;
