library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type rec_t is record
    id : natural;
    data : std_logic_vector;
    name : string;
  end record;
  type rec_list is array (natural range <>) of rec_t;
  function mk(id : natural; w : positive) return rec_t;
end package;
package body p is
  function mk(id : natural; w : positive) return rec_t is
  begin
    return (id => id, data => std_logic_vector(to_unsigned(id, w)), name => "r" & integer'image(id));
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity show is
  port (r : in rec_t);
end entity;
architecture a of show is
begin
  process (r) begin
    report "show " & integer'image(r.id) & " " & to_string(r.data) & " " & r.name & " " & integer'image(r.data'left) & integer'image(r.name'left);
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  constant c : rec_t := (id => 1, data => x"AB", name => "first");
  constant d : rec_t := mk(5, 3);
  constant l : rec_list := (c, (id => 2, data => x"CD", name => "other"));
  signal s : c'subtype;
  signal sd : d'subtype := d;
begin
  u1: entity work.show port map (r => s);
  u2: entity work.show port map (r => sd);
  u3: entity work.show port map (r => (id => 9, data => "1", name => "x"));
  process
    variable v : rec_t(data(7 downto 0), name(1 to 5));
  begin
    report integer'image(c.data'length) & " " & d.name & " " & to_string(d.data) & " " & l(1).name & " " & integer'image(l(1).data'left);
    v := c;
    s <= v;
    wait for 1 ns;
    v.data := l(1).data;
    v.name := "fifth";
    s <= v;
    wait for 1 ns;
    wait;
  end process;
end architecture;
