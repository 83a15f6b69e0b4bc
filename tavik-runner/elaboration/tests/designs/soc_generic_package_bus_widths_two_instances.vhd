library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_gen is
  generic (ADDR_W, DATA_W : positive; NAME : string);
  subtype addr_t is unsigned(ADDR_W - 1 downto 0);
  subtype data_t is std_logic_vector(DATA_W - 1 downto 0);
  type mem_t is array (0 to 2 ** ADDR_W - 1) of data_t;
  function checksum(m : mem_t) return natural;
  function describe return string;
end package;

package body bus_gen is
  function checksum(m : mem_t) return natural is
    variable s : natural := 0;
  begin
    for i in m'range loop
      s := (s * 31 + to_integer(unsigned(m(i)))) mod 1000003;
    end loop;
    return s;
  end function;

  function describe return string is
  begin
    return NAME & ": " & integer'image(2 ** ADDR_W) & " words of " & integer'image(DATA_W) & " bits";
  end function;
end package body;

package bus8 is new work.bus_gen generic map (ADDR_W => 3, DATA_W => 8, NAME => "byte bus");
package bus32 is new work.bus_gen generic map (ADDR_W => 2, DATA_W => 32, NAME => "word bus");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal m8  : work.bus8.mem_t := (others => x"00");
  signal m32 : work.bus32.mem_t := (others => (others => '1'));
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns;

  fill : process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) then
      m8(n mod 8) <= std_logic_vector(to_unsigned(n * 3, 8));
      m32(n mod 4) <= std_logic_vector(to_unsigned(n, 16)) & std_logic_vector(to_unsigned(n * 7, 16));
      n := n + 1;
    end if;
  end process;

  check : process
  begin
    report work.bus8.describe;
    report work.bus32.describe;
    wait for 100 ns;
    report "checksums " & integer'image(work.bus8.checksum(m8)) & " " & integer'image(work.bus32.checksum(m32) mod 1000);
    std.env.finish;
  end process;
end architecture;
