library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
  type pair is record
    x : integer;
    y : integer;
  end record;
  type pkt is record
    id   : natural;
    data : std_logic_vector(7 downto 0);
    pos  : pair;
    tag  : string(1 to 3);
  end record;
  type pkt_arr is array (natural range <>) of pkt;
  constant empty : pkt := (id => 0, data => (others => '0'), pos => (0, 0), tag => "---");
  function make(i : natural) return pkt is
  begin
    return (id => i, data => std_logic_vector(to_unsigned(i * 3, 8)), pos => (x => i, y => -i), tag => "p" & integer'image(i mod 10) & "x");
  end function;
  signal s : pkt := empty;
  signal mem : pkt_arr(0 to 3) := (others => empty);
begin
  process
    variable p : pkt;
  begin
    p := make(5);
    report "id=" & integer'image(p.id) & " data=" & to_string(p.data) & " y=" & integer'image(p.pos.y) & " tag=" & p.tag;
    s <= p;
    for i in mem'range loop
      mem(i) <= make(i + 1);
    end loop;
    wait for 1 ns;
    report "s.data=" & to_hstring(s.data) & " s.pos.x=" & integer'image(s.pos.x);
    report "mem(2).id=" & integer'image(mem(2).id) & " tag=" & mem(2).tag;
    s.pos <= (others => 7);
    mem(1).data <= x"AB";
    wait for 1 ns;
    report "s.pos=" & integer'image(s.pos.x) & "," & integer'image(s.pos.y);
    report "mem(1).data=" & to_hstring(mem(1).data);
    assert s = (id => 5, data => x"0F", pos => (7, 7), tag => "p5x") report "record compare failed" severity error;
    wait;
  end process;
end architecture;
