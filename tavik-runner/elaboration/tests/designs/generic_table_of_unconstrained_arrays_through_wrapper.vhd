-- A table of unconstrained arrays passed as a generic through a wrapper sizes the ports of the leaf; split/join functions size their results from their arguments.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type mem_t is array (natural range <>) of std_logic_vector;
  function split(v : std_logic_vector; w : positive) return mem_t;
  function join(m : mem_t) return std_logic_vector;
end package;
package body p is
  function split(v : std_logic_vector; w : positive) return mem_t is
    alias nv : std_logic_vector(v'length - 1 downto 0) is v;
    variable r : mem_t(0 to v'length / w - 1)(w - 1 downto 0);
  begin
    for i in r'range loop
      r(i) := nv((i + 1) * w - 1 downto i * w);
    end loop;
    return r;
  end function;
  function join(m : mem_t) return std_logic_vector is
    variable r : std_logic_vector(m'length * m(m'low)'length - 1 downto 0);
    constant w : natural := m(m'low)'length;
  begin
    for i in 0 to m'length - 1 loop
      r((i + 1) * w - 1 downto i * w) := m(m'low + i);
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity rom is
  generic (tbl : mem_t);
  port (a : in natural range tbl'range; d : out std_logic_vector(tbl(tbl'low)'range));
end entity;
architecture a of rom is
begin
  d <= tbl(a);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity wrap is
  generic (tbl : mem_t);
  port (a : in natural range tbl'range; d : out std_logic_vector);
end entity;
architecture a of wrap is
begin
  u : entity work.rom generic map (tbl => tbl) port map (a => a, d => d);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is
end entity;
architecture t of tb is
  constant tb_tbl : mem_t := split(x"deadbeef", 8);
  signal a : natural range 0 to 3 := 0;
  signal d : std_logic_vector(7 downto 0);
  signal j : std_logic_vector(15 downto 0);
begin
  u : entity work.wrap generic map (tbl => tb_tbl) port map (a => a, d => d);
  j <= join(split(x"1234", 4));
  process
  begin
    for i in 0 to 3 loop
      a <= i;
      wait for 1 ns;
      report "d(" & integer'image(i) & ")=" & to_hstring(d);
    end loop;
    report "tbl'length=" & integer'image(tb_tbl'length) & " el " & integer'image(tb_tbl(0)'left)
      & " j=" & to_hstring(j);
    report "cmp " & boolean'image(split(x"ab", 4) = split(x"ab", 4)) & " " & to_hstring(join(split(x"ab", 4) & split(x"cd", 4)));
    wait;
  end process;
end architecture;
