library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type mem_t is array (natural range <>) of std_logic_vector;
  constant rom : mem_t(0 to 3)(7 downto 0) := (0 => x"01", 2 => x"04", others => x"ff");
  signal ram : mem_t(0 to 7)(3 downto 0) := (1 | 3 => "1010", others => (others => '0'));
  type rec_t is record
    a : std_logic_vector;
    n : integer;
  end record;
  type recs_t is array (natural range <>) of rec_t;
  signal recs : recs_t(0 to 1)(a(2 downto 0));
begin
  process
    variable acc : unsigned(7 downto 0) := (others => '0');
  begin
    for i in rom'range loop
      acc := acc + unsigned(rom(i));
    end loop;
    report to_hstring(acc) & " " & to_string(ram(3)) & to_string(ram(4));
    recs(1) <= (a => "110", n => 5);
    wait for 1 ns;
    report to_string(recs(1).a) & " " & integer'image(recs(1).n) & " " & integer'image(recs(0).a'length);
    ram(2 to 3) <= ram(0 to 1);
    wait for 1 ns;
    report to_string(ram(2)) & to_string(ram(3));
    wait;
  end process;
end architecture;
