-- A function call in the bounds of an object's subtype runs once each time the declaration is elaborated,
-- whatever initial value the object gets: a literal, an aggregate with or without others, a record
-- aggregate.
package counting is
  type counter_t is protected
    impure function next_width(w : natural) return natural;
    impure function count return natural;
  end protected;
end package;

package body counting is
  type counter_t is protected body
    variable n : natural := 0;
    impure function next_width(w : natural) return natural is
    begin
      n := n + 1;
      return w;
    end function;
    impure function count return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

use work.counting.all;

entity tb is
end entity;

architecture a of tb is
  shared variable calls : counter_t;
  signal s : bit_vector(0 to calls.next_width(2)) := (others => '1');
  constant c : bit_vector(1 to calls.next_width(3)) := "101";

  procedure local(tag : string) is
    variable v : bit_vector(calls.next_width(4) downto 1) := (others => '0');
  begin
    report tag & " " & to_string(v) & " calls " & integer'image(calls.count);
  end procedure;
begin
  process
    type pair is record
      a : bit_vector(0 to calls.next_width(1));
      b : integer;
    end record;
    variable z : bit_vector(0 to calls.next_width(3)) := (others => '0');
    variable y : bit_vector(0 to calls.next_width(3)) := "1010";
    variable x : bit_vector(0 to calls.next_width(1)) := ('1', '0');
    variable w : bit_vector(0 to calls.next_width(3)) := (1 => '1', others => '0');
    variable r : pair := (a => "11", b => 5);
  begin
    report to_string(s) & " " & to_string(c) & " " & to_string(z) & " " & to_string(y) & " " & to_string(x) &
      " " & to_string(w) & " " & to_string(r.a) & " calls " & integer'image(calls.count);
    local("first");
    local("second");
    wait;
  end process;
end architecture;
