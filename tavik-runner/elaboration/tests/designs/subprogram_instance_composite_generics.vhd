-- Composite constant generics of subprogram instances: read whole, indexed, through attributes and as
-- a string, unconstrained ones with their actual's bounds and constrained ones with their own.
package tables is
  function entry generic (table : bit_vector) parameter (i : natural) return bit;
end package;

package body tables is
  function entry generic (table : bit_vector) parameter (i : natural) return bit is
  begin
    return table(i);
  end function;
end package body;

entity tb is
end entity;

architecture a of tb is
  function entry_a is new work.tables.entry generic map (table => "0100");

  function whole generic (v : bit_vector) return bit_vector is
  begin
    return v;
  end function;
  function whole_a is new whole generic map (v => "0110");
  function whole_b is new whole generic map (v => x"C");

  function fixed generic (v : bit_vector(3 downto 0)) return string is
  begin
    return integer'image(v'left) & " " & integer'image(v'right) & " " & bit'image(v(3)) & " " & to_string(v);
  end function;
  function fixed_a is new fixed generic map (v => "1000");

  procedure show generic (s : string; n : integer) parameter (x : integer) is
  begin
    report s & integer'image(x + n) & " " & integer'image(s'left) & " " & integer'image(s'length);
  end procedure;
  procedure show_a is new show generic map (s => "sum ", n => 3);

  type pair is record x, y : integer; end record;
  function second generic (p : pair) return integer is
  begin
    return p.y;
  end function;
  function second_a is new second generic map (p => (4, 9));
begin
  process
  begin
    report bit'image(entry_a(1)) & bit'image(entry_a(0)) & " " & to_string(whole_a) & " " & to_string(whole_b);
    report fixed_a;
    show_a(4);
    report integer'image(second_a);
    wait;
  end process;
end architecture;
