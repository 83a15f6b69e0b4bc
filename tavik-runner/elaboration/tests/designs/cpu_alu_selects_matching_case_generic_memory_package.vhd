library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package mem_generic_pkg is
  generic (ADDR_BITS : positive; DATA_BITS : positive);
  subtype addr_t is unsigned(ADDR_BITS - 1 downto 0);
  subtype data_t is std_logic_vector(DATA_BITS - 1 downto 0);
  type mem_array_t is array (0 to 2 ** ADDR_BITS - 1) of data_t;
  type memory_pt is protected
    procedure write(a : addr_t; d : data_t);
    impure function read(a : addr_t) return data_t;
    impure function writes return natural;
  end protected;
end package;
package body mem_generic_pkg is
  type memory_pt is protected body
    variable mem : mem_array_t := (others => (others => '0'));
    variable n : natural := 0;
    procedure write(a : addr_t; d : data_t) is
    begin
      mem(to_integer(a)) := d;
      n := n + 1;
    end procedure;
    impure function read(a : addr_t) return data_t is
    begin
      return mem(to_integer(a));
    end function;
    impure function writes return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

package mem8 is new work.mem_generic_pkg generic map (ADDR_BITS => 4, DATA_BITS => 8);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem8.all;
entity tb is end;
architecture sim of tb is
  shared variable dmem : memory_pt;
  signal opcode : std_logic_vector(3 downto 0) := x"0";
  signal a, b : unsigned(7 downto 0) := x"00";
  signal y, y2 : unsigned(7 downto 0);
  signal flag : std_logic;
  signal clk : std_logic := '0';
  procedure store(signal clk : in std_logic; addr : natural; val : unsigned(7 downto 0)) is
  begin
    wait until rising_edge(clk);
    dmem.write(to_unsigned(addr, 4), std_logic_vector(val));
  end procedure;
begin
  clk <= not clk after 5 ns;
  with opcode select y <=
    a + b when x"0",
    a - b when x"1",
    a and b when x"2",
    a or b when x"3",
    shift_left(a, to_integer(b(2 downto 0))) when x"4",
    shift_right(a, to_integer(b(2 downto 0))) when x"5" | x"6",
    (others => '1') when others;
  with opcode select? flag <=
    '1' when "1---",
    '0' when "0---",
    'X' when others;
  process (all) begin
    case? opcode is
      when "00--" => y2 <= a + 1;
      when "01-0" => y2 <= a - 1;
      when "01-1" => y2 <= not a;
      when others => y2 <= b;
    end case?;
  end process;
  process
  begin
    a <= x"C3"; b <= x"05";
    for op in 0 to 15 loop
      opcode <= std_logic_vector(to_unsigned(op, 4));
      wait for 1 ns;
      report "op " & to_hstring(opcode) & " y=" & to_hstring(y) & " y2=" & to_hstring(y2) & " flag=" & std_logic'image(flag);
      store(clk, op, y);
    end loop;
    for i in 0 to 15 loop
      report "dmem[" & integer'image(i) & "]=" & to_hstring(dmem.read(to_unsigned(i, 4)));
    end loop;
    report "writes " & integer'image(dmem.writes) & " at " & time'image(now);
    std.env.stop;
  end process;
end;
