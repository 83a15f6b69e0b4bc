-- Generics and ports of records with unconstrained fields and of arrays of unconstrained arrays; aggregates, equality and concatenation of them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package p is
  type mem_t is array (natural range <>) of std_logic_vector;
  type pkt is record
    data : std_logic_vector;
    tag  : unsigned;
  end record;
  type pkt_arr is array (natural range <>) of pkt;
  function mk(d : std_logic_vector; t : natural; tw : positive) return pkt;
  function width(m : mem_t) return natural;
end package;

package body p is
  function mk(d : std_logic_vector; t : natural; tw : positive) return pkt is
  begin
    return (data => d, tag => to_unsigned(t, tw));
  end function;
  function width(m : mem_t) return natural is
  begin
    return m'length * m(m'low)'length;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity stage is
  generic (init : mem_t; g : pkt);
  port (clk : in std_logic; pi : in pkt; po : out pkt);
end entity;
architecture a of stage is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      po.data <= pi.data xor g.data;
      po.tag <= pi.tag + g.tag;
    end if;
  end process;
  process
  begin
    report "stage init w=" & integer'image(width(init)) & " g.data'length=" & integer'image(g.data'length)
      & " pi.data'range=" & integer'image(pi.data'left) & ":" & integer'image(pi.data'right)
      & " po.tag'length=" & integer'image(po.tag'length);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity tb is
end entity;
architecture t of tb is
  signal clk : std_logic := '0';
  signal a, b : pkt(data(7 downto 0), tag(3 downto 0));
  constant pa : pkt_arr := (mk(x"12", 1, 3), mk(x"34", 2, 3));
begin
  u : entity work.stage
    generic map (init => (x"0", x"1", x"2"), g => mk(x"ff", 5, 4))
    port map (clk => clk, pi => a, po => b);
  process
    variable q : pkt(data(3 downto 0), tag(1 downto 0));
    variable m : mem_t(0 to 1)(3 downto 0);
  begin
    a <= (data => x"0f", tag => "0001");
    wait for 1 ns; clk <= '1'; wait for 1 ns; clk <= '0';
    report "b=" & to_hstring(b.data) & " tag=" & to_string(b.tag);
    report "pa(1).data=" & to_hstring(pa(1).data) & " tag=" & to_string(pa(1).tag)
      & " pa'element.data'length=" & integer'image(pa(0).data'length);
    report "rec eq " & boolean'image(a = (data => x"0f", tag => "0001"));
    m := (x"a", x"b");
    m := m(1) & m(0);
    report "m swap " & to_hstring(m(0)) & to_hstring(m(1));
    q := (data => "1100", tag => "11");
    report "q " & to_string(q.data);
    report "done";
    wait;
  end process;
end architecture;
