-- Arrays of unconstrained vectors constrained in subtypes, signals and ports: a register bank entity
-- with an unconstrained port of such an array, 'element and 'range uses, aggregates with others and
-- named choices, and maximum over the row values.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bank_types is
  type slv_array is array (natural range <>) of std_logic_vector;
  subtype byte_rows is slv_array(open)(7 downto 0);
  function to_string(a : slv_array) return string;
  function largest(a : slv_array) return natural;
end package;

package body bank_types is
  function to_string(a : slv_array) return string is
  begin
    if a'length = 0 then
      return "";
    elsif a'length = 1 then
      return to_hstring(a(a'left));
    end if;
    return to_hstring(a(a'left)) & " " & to_string(a(a'left + 1 to a'right));
  end function;

  function largest(a : slv_array) return natural is
    variable values : integer_vector(a'range);
  begin
    for i in a'range loop
      values(i) := to_integer(unsigned(a(i)));
    end loop;
    return maximum(values);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bank_types.all;

entity bank is
  port (
    clk : in std_logic;
    we : in std_logic;
    addr : in natural;
    wdata : in std_logic_vector;
    regs : out slv_array);
end entity;

architecture rtl of bank is
  signal mem : slv_array(regs'range)(wdata'range) := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) and we = '1' then
      mem(addr) <= wdata;
    end if;
  end process;
  regs <= mem;

  process
  begin
    report "bank " & integer'image(regs'length) & " rows of " & integer'image(mem(mem'left)'length)
      & " bits, wdata " & integer'image(wdata'left) & " downto " & integer'image(wdata'right);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bank_types.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, we : std_logic := '0';
  signal addr : natural := 0;
  signal wdata : std_logic_vector(7 downto 0);
  signal regs : byte_rows(0 to 3);
  constant table : slv_array(1 to 3)(3 downto 0) := (1 => "0001", 3 => "1000", others => "0110");
begin
  dut : entity work.bank port map (clk, we, addr, wdata, regs);

  process
    variable local : slv_array(0 to 1)(11 downto 0) := (x"ABC", others => x"00F");
  begin
    report "table " & to_string(table) & " largest " & integer'image(largest(table))
      & " element " & integer'image(table'element'length);
    report "local " & to_string(local) & " range " & integer'image(local(0)'left);
    local(1)(3 downto 0) := table(1);
    local(0) := local(0)(5 downto 0) & local(1)(5 downto 0);
    report "local now " & to_string(local);
    we <= '1';
    for i in 0 to 3 loop
      addr <= i;
      wdata <= std_logic_vector(to_unsigned(40 + 50 * i, 8));
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
    end loop;
    we <= '0';
    wait for 1 ns;
    report "regs " & to_string(regs) & " largest " & integer'image(largest(regs));
    assert regs(2) = x"8C" report "bad row 2" severity failure;
    wait;
  end process;
end architecture;
