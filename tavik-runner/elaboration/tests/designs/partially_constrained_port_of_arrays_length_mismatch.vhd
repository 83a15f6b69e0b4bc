-- A port of a partially constrained array of arrays sized by a generic; the assignment of a shorter aggregate is the run error.
library ieee;
use ieee.std_logic_1164.all;
package p is
  type mem_t is array (natural range <>) of std_logic_vector;
  subtype byte_mem is mem_t(open)(7 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity sum is
  generic (n : positive);
  port (m : in byte_mem(0 to n - 1); o : out std_logic_vector);
end entity;
architecture a of sum is
begin
  process (m)
    variable acc : std_logic_vector(o'range);
  begin
    acc := (others => '0');
    for i in m'range loop
      acc := acc xor m(i);
    end loop;
    o <= acc;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is
end entity;
architecture t of tb is
  signal mm : byte_mem(0 to 2);
  signal r : std_logic_vector(7 downto 0);
  signal e : mm'element;
  signal s : mem_t(1 to 2)(0 to 3);
begin
  u : entity work.sum generic map (n => 3) port map (m => mm, o => r);
  process
  begin
    mm <= (x"01", x"10", x"f0");
    e <= x"5a";
    s <= (others => "1001");
    wait for 1 ns;
    report "r=" & to_hstring(r) & " e'length=" & integer'image(e'length) & " e=" & to_hstring(e);
    report "s(2)=" & to_string(s(2)) & " s'element'left=" & integer'image(s'element'left);
    report "mm<s " & boolean'image(mm(0) < mm(1)) & " mm/=mm " & boolean'image(mm /= mm);
    mm <= (x"01", x"10");
    wait;
  end process;
end architecture;
