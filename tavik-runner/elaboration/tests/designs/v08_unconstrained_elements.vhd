-- Records and arrays with unconstrained elements, constrained by subtype declarations, by objects' initial
-- values and by signal declarations; 'ELEMENT and 'SUBTYPE give their subtypes.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  type packet is record
    header : std_ulogic_vector;
    payload : bit_vector;
    tag : integer;
  end record;
  subtype small_packet is packet(header(3 downto 0), payload(0 to 7));
  type matrix is array (natural range <>) of bit_vector;
  subtype row4 is matrix(open)(3 downto 0);
  type packets is array (natural range <>) of packet;
  signal sp : small_packet;
  signal m : matrix(0 to 2)(7 downto 0) := (others => x"A5");
  -- A parameter of the unconstrained type takes the element bounds of its actual.
  function describe(p : packet) return string is
  begin
    return integer'image(p.header'length) & "/" & integer'image(p.payload'left) & "/" &
           integer'image(p.payload'right);
  end function;
begin
  process
    variable p : packet(header(7 downto 0), payload(1 to 3)) := (x"3C", "101", 7);
    variable p2 : p'subtype;
    variable row : m'element;
    variable el : m'element'element;
    variable r4 : row4(0 to 1) := ("0001", "1000");
    variable list : packets(0 to 1)(header(1 downto 0), payload(0 to 0));
    constant c : packet := (header => "01", payload => "111", tag => 3);
  begin
    p2 := p;
    p2.tag := p2.tag + 1;
    report "p2 header " & to_string(p2.header) & " " & integer'image(p2.header'left) & " payload'length " &
           integer'image(p2.payload'length) & " tag " & integer'image(p2.tag);
    row := m(1);
    el := row(row'left);
    report "row'length " & integer'image(row'length) & " left " & integer'image(row'left) & " el " & bit'image(el);
    report "r4 " & to_string(r4(0)) & to_string(r4(1)) & " element range " & integer'image(r4'element'left) &
           " downto " & integer'image(r4'element'right);
    report "sp header'length " & integer'image(sp.header'length) & " payload range " &
           integer'image(sp.payload'left) & " to " & integer'image(sp.payload'right) & " init " &
           to_string(sp.header);
    sp <= (header => "1Z0H", payload => x"F0", tag => 11);
    list(1) := (header => "10", payload => "1", tag => 2);
    wait for 1 ns;
    report "sp " & to_string(sp.header) & " " & to_string(sp.payload) & " " & integer'image(sp.tag) & " list " &
           to_string(list(1).header) & integer'image(list(1).tag) & " c " & integer'image(c.payload'length) &
           integer'image(c.header'left);
    report "describe " & describe(p) & " " & describe(sp) & " " & describe(c);
    wait;
  end process;
end architecture;
