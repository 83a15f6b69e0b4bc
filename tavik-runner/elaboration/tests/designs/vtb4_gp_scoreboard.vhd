-- A generic scoreboard package (a protected FIFO of expected values over a generic type with its own
-- equality and image functions) instantiated for integers and for a record, checked by a test bench that
-- pushes expected values and compares the values a small producer process sends.
package scoreboard_pkg is
  generic (
    type item_t;
    function same(a, b : item_t) return boolean;
    function image(x : item_t) return string;
    depth : positive := 8);
  type scoreboard_t is protected
    procedure expect(x : item_t);
    procedure check(x : item_t);
    impure function pending return natural;
    impure function errors return natural;
  end protected;
end package;

package body scoreboard_pkg is
  type scoreboard_t is protected body
    type store_t is array (0 to depth - 1) of item_t;
    variable store : store_t;
    variable head, count, failures : natural := 0;
    procedure expect(x : item_t) is
    begin
      assert count < depth report "scoreboard full" severity failure;
      store((head + count) mod depth) := x;
      count := count + 1;
    end procedure;
    procedure check(x : item_t) is
    begin
      if count = 0 then
        report "unexpected " & image(x) severity error;
        failures := failures + 1;
        return;
      end if;
      if not same(store(head), x) then
        report "expected " & image(store(head)) & " got " & image(x) severity error;
        failures := failures + 1;
      end if;
      head := (head + 1) mod depth;
      count := count - 1;
    end procedure;
    impure function pending return natural is
    begin
      return count;
    end function;
    impure function errors return natural is
    begin
      return failures;
    end function;
  end protected body;
end package body;

package types_pkg is
  type pkt_t is record
    addr : natural;
    data : bit_vector(3 downto 0);
  end record;
  function same_int(a, b : integer) return boolean;
  function int_image(x : integer) return string;
  function same_pkt(a, b : pkt_t) return boolean;
  function pkt_image(p : pkt_t) return string;
  function nibble(i : natural) return bit_vector;
end package;

package body types_pkg is
  function same_int(a, b : integer) return boolean is
  begin
    return a = b;
  end function;
  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function same_pkt(a, b : pkt_t) return boolean is
  begin
    return a = b;
  end function;
  function pkt_image(p : pkt_t) return string is
  begin
    return "{" & integer'image(p.addr) & "," & to_string(p.data) & "}";
  end function;
  function nibble(i : natural) return bit_vector is
    variable r : bit_vector(3 downto 0);
    variable v : natural := i;
  begin
    for k in 0 to 3 loop
      r(k) := bit'val(v mod 2);
      v := v / 2;
    end loop;
    return r;
  end function;
end package body;

use work.types_pkg.all;
package int_sb is new work.scoreboard_pkg generic map (item_t => integer, same => same_int,
                                                       image => int_image);

use work.types_pkg.all;
package pkt_sb is new work.scoreboard_pkg generic map (item_t => pkt_t, same => same_pkt, image => pkt_image,
                                                       depth => 5);

use work.types_pkg.all;
entity tb is
end entity;

architecture sim of tb is
  shared variable ints : work.int_sb.scoreboard_t;
  shared variable pkts : work.pkt_sb.scoreboard_t;
  signal n : integer := 0;
  signal p : pkt_t := (0, "0000");
  signal done : boolean := false;
begin
  producer : process
  begin
    for i in 1 to 5 loop
      n <= i * i;
      p <= (i, nibble(i));
      wait for 10 ns;
    end loop;
    done <= true;
    wait;
  end process;

  checker : process
  begin
    for i in 1 to 5 loop
      ints.expect(i * i);
      if i /= 3 then
        pkts.expect((i, nibble(i)));
      else
        pkts.expect((i, "1111"));
      end if;
    end loop;
    loop
      wait on n, p, done;
      exit when done;
      if n'event then
        ints.check(n);
      end if;
      if p'event then
        pkts.check(p);
      end if;
    end loop;
    report "ints pending " & integer'image(ints.pending) & " errors " & integer'image(ints.errors);
    report "pkts pending " & integer'image(pkts.pending) & " errors " & integer'image(pkts.errors);
    wait;
  end process;
end architecture;
