library ieee;
use ieee.std_logic_1164.all;
package drive_pkg is
  procedure drive generic (type t; function img(x : t) return string)
    parameter (signal s : out t; values : in t; signal clk : in std_logic);
end package;
package body drive_pkg is
  procedure drive generic (type t; function img(x : t) return string)
    parameter (signal s : out t; values : in t; signal clk : in std_logic) is
  begin
    wait until rising_edge(clk);
    s <= values;
    report "drove " & img(values);
  end procedure;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal a : unsigned(3 downto 0) := "0000";
  signal b : integer := 0;
  function int_img(x : integer) return string is begin return integer'image(x); end function;
  procedure drive_u is new work.drive_pkg.drive generic map (t => unsigned(3 downto 0), img => to_string);
  procedure drive_i is new work.drive_pkg.drive generic map (t => integer, img => int_img);
begin
  clk <= not clk after 5 ns when now < 50 ns;
  process begin
    drive_u(a, "1001", clk);
    drive_i(b, 42, clk);
    drive_u(s => a, values => a + 1, clk => clk);
    wait for 1 ns;
    report to_string(a) & " " & integer'image(b) & " " & time'image(now);
    wait;
  end process;
end architecture;
