-- Datapath idioms from VHDL-2008 code: aggregate targets that split a sum into carry and result,
-- aggregates of slices, aliases with a reversed direction, sequential selected and conditional
-- signal assignments, labelled nested loops with next and exit, record fields indexed as signal
-- targets, and wait until with a timeout.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture rtl of tb is
  type regs_t is array (0 to 3) of std_logic_vector(7 downto 0);
  type state_t is record
    regs : regs_t;
    flags : std_logic_vector(3 downto 0);
    pc : natural;
  end record;
  signal s : state_t := ((others => x"00"), "0000", 0);
  signal a, b : unsigned(7 downto 0) := x"00";
  signal carry : std_logic;
  signal sum : unsigned(7 downto 0);
  signal hi, lo : std_logic_vector(3 downto 0);
  signal word : std_logic_vector(15 downto 0);
  signal op : std_logic_vector(1 downto 0) := "00";
  signal result : std_logic_vector(7 downto 0);
  signal clk : std_logic := '0';
begin
  (carry, sum) <= ('0' & a) + b;
  (hi, lo) <= std_logic_vector(sum);
  word <= (x"5", lo, hi, x"A");

  alu : process (all)
  begin
    with op select
      result <= std_logic_vector(a + b) when "00",
                std_logic_vector(a - b) when "01",
                std_logic_vector(a and b) when "10",
                (others => carry) when others;
  end process;

  process
    alias rev : std_logic_vector(0 to 7) is result;
    variable found : integer;
    variable total : natural;
    variable pair : std_logic_vector(15 downto 0);
    variable top, bottom : std_logic_vector(7 downto 0);
  begin
    a <= x"C8";
    b <= x"64";
    wait for 1 ns;
    report "carry " & std_logic'image(carry) & " sum " & to_hstring(sum) & " hi " & to_hstring(hi) & " lo "
      & to_hstring(lo) & " word " & to_hstring(word);
    for o in 0 to 3 loop
      op <= std_logic_vector(to_unsigned(o, 2));
      wait for 1 ns;
      report "op " & integer'image(o) & " result " & to_string(result) & " rev(0) " & std_logic'image(rev(0))
        & " rev " & to_string(rev(0 to 3));
    end loop;
    for i in s.regs'range loop
      s.regs(i) <= std_logic_vector(to_unsigned(i * 37 + 5, 8));
      s.flags(i) <= '1' when i mod 2 = 0 else '0';
    end loop;
    s.pc <= s.pc + 4;
    wait for 1 ns;
    report "regs " & to_hstring(s.regs(0)) & to_hstring(s.regs(1)) & to_hstring(s.regs(2)) & to_hstring(s.regs(3))
      & " flags " & to_string(s.flags) & " pc " & integer'image(s.pc);
    found := -1;
    total := 0;
    search : for r in s.regs'range loop
      bits : for k in s.regs(r)'reverse_range loop
        next search when r = 1;
        total := total + 1;
        if s.regs(r)(k) = '1' and r = 3 and k > 2 then
          found := r * 10 + k;
          exit search;
        end if;
        next bits when k < 7;
      end loop bits;
    end loop search;
    report "found " & integer'image(found) & " after " & integer'image(total) & " bits";
    pair := s.regs(2) & s.regs(3);
    (top, bottom) := pair;
    report "split " & to_hstring(top) & " " & to_hstring(bottom);
    (bottom, top) := pair;
    report "swapped " & to_hstring(top) & " " & to_hstring(bottom);
    wait until clk = '1' for 5 ns;
    report "timeout passed at " & time'image(now) & " clk " & std_logic'image(clk);
    clk <= '1' after 2 ns;
    wait until clk = '1' for 5 ns;
    report "edge seen at " & time'image(now);
    wait;
  end process;
end architecture;
