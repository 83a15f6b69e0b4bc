-- IEEE calls on elements and slices of elements of arrays of vectors: signals, variables, constants and
-- ports, with run-time and constant indexes, slices read and assigned, and a run-time slice check.
library ieee;
use ieee.numeric_std.all;

package regs_types is
  type regs_t is array (0 to 3) of signed(8 downto 0);
  type rows_t is array (1 to 2, 0 to 1) of unsigned(5 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regs_types.all;

entity stage is
  port (clk : in std_logic; regs : in regs_t; sum : out signed(8 downto 0));
end entity;

architecture rtl of stage is
begin
  process (clk) begin
    if rising_edge(clk) then
      sum <= shift_right(regs(1), 1) + regs(2) - resize(regs(0)(3 downto 0), 9);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regs_types.all;

entity tb is
end entity;

architecture sim of tb is
  constant TAPS : regs_t := (to_signed(3, 9), to_signed(-5, 9), to_signed(100, 9), to_signed(-128, 9));
  signal clk : std_logic := '0';
  signal regs : regs_t := (others => (others => '0'));
  signal sum : signed(8 downto 0);
begin
  dut : entity work.stage port map (clk, regs, sum);

  process
    variable acc : regs_t := (others => (others => '0'));
    variable grid : rows_t := (others => (others => (others => '0')));
    variable lo, hi : integer;
  begin
    for i in 0 to 3 loop
      acc(i) := shift_left(TAPS(i), i) + TAPS(3 - i);
      acc(i)(3 downto 0) := acc(i)(7 downto 4) xor TAPS(i)(3 downto 0);
      report "acc " & integer'image(i) & " " & integer'image(to_integer(acc(i)))
        & " " & to_string(std_logic_vector(acc(i)(8 downto 5)));
    end loop;
    for r in 1 to 2 loop
      for c in 0 to 1 loop
        grid(r, c) := rotate_left(to_unsigned(r * 10 + c, 6), c) + grid(r, 0)(2 downto 0);
        report "grid " & integer'image(r) & "," & integer'image(c) & " " & integer'image(to_integer(grid(r, c)));
      end loop;
    end loop;
    regs <= (TAPS(0), acc(1), shift_right(acc(2), 2), TAPS(3));
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "sum " & integer'image(to_integer(sum)) & " " & integer'image(to_integer(regs(1)(8 downto 1) - regs(2)(7 downto 0)));
    lo := 2;
    hi := 5;
    -- a slice in the wrong direction is refused at run time
    report "slice " & to_string(std_logic_vector(acc(0)(lo to hi)));
    wait;
  end process;
end architecture;
