-- Generic packages passed to generic packages: an item package (a type with its default,
-- image and vector type) is the formal package, `generic map (<>)`, of a checker package
-- whose body compares items with the predefined equality of the formal's generic type and
-- calls its functions; both are instantiated for integers and for vectors, and used from a
-- test bench.
library ieee;
use ieee.std_logic_1164.all;

package fp2_item_pkg is
  generic (
    type item_t;
    DEFAULT_ITEM : item_t;
    function image (x : item_t) return string
  );
  subtype item is item_t;
  type item_vector is array (natural range <>) of item_t;
  constant NONE : item := DEFAULT_ITEM;
  function pass (x : item_t) return item_t;
  function join (v : item_vector; sep : string := ",") return string;
end package;

package body fp2_item_pkg is
  function pass (x : item_t) return item_t is
  begin
    return x;
  end function;

  function join (v : item_vector; sep : string := ",") return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return image(v(v'low));
    end if;
    return image(v(v'low)) & sep & join(v(v'low + 1 to v'high), sep);
  end function;
end package body;

package fp2_checker_pkg is
  generic (
    package items is new work.fp2_item_pkg generic map (<>);
    NAME : string := "checker"
  );
  use items.all;

  type checker_pt is protected
    procedure expect (x : items.item_t);
    procedure check (actual : items.item_t);
    impure function errors return natural;
    impure function pending return natural;
    impure function report_line return string;
  end protected;

  function same (a, b : items.item_t) return boolean;
  function all_default (v : item_vector) return boolean;
  procedure fill (v : out item_vector);
end package;

package body fp2_checker_pkg is
  function same (a, b : items.item_t) return boolean is
    variable x : items.item_t := items.pass(a);
    variable y : item := NONE;
  begin
    y := pass(b);
    return a = b and x = y and not (a /= b) and image(a) = items.image(y);
  end function;

  function all_default (v : item_vector) return boolean is
  begin
    for i in v'range loop
      if v(i) /= DEFAULT_ITEM then
        return false;
      end if;
    end loop;
    return true;
  end function;

  procedure fill (v : out item_vector) is
  begin
    v := (v'range => NONE);
  end procedure;

  type checker_pt is protected body
    variable expected : item_vector(0 to 15) := (others => DEFAULT_ITEM);
    variable head, count : natural := 0;
    variable error_count : natural := 0;

    procedure expect (x : items.item_t) is
    begin
      expected((head + count) mod expected'length) := x;
      count := count + 1;
    end procedure;

    procedure check (actual : items.item_t) is
      constant want : items.item_t := expected(head);
    begin
      if count = 0 then
        error_count := error_count + 1;
        report NAME & ": unexpected " & image(actual) severity error;
        return;
      end if;
      if not same(actual, want) then
        error_count := error_count + 1;
        report NAME & ": got " & image(actual) & ", expected " & image(want) severity error;
      end if;
      head := (head + 1) mod expected'length;
      count := count - 1;
    end procedure;

    impure function errors return natural is
    begin
      return error_count;
    end function;

    impure function pending return natural is
    begin
      return count;
    end function;

    impure function report_line return string is
    begin
      return NAME & ": " & integer'image(error_count) & " errors, pending [" &
             join(expected(head to head + count - 1)) & "]";
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;

package fp2_instances_pkg is
  function int_image (x : integer) return string;
  package int_items is new work.fp2_item_pkg
    generic map (item_t => integer, DEFAULT_ITEM => -1, image => int_image);
  package int_checker is new work.fp2_checker_pkg generic map (items => int_items, NAME => "ints");
  package byte_items is new work.fp2_item_pkg
    generic map (item_t => std_logic_vector(7 downto 0), DEFAULT_ITEM => x"00", image => to_hstring);
  package byte_checker is new work.fp2_checker_pkg generic map (items => byte_items);
end package;

package body fp2_instances_pkg is
  function int_image (x : integer) return string is
  begin
    return integer'image(x);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fp2_instances_pkg.all;

entity tb2_formal_packages is
end entity;

architecture tb of tb2_formal_packages is
  shared variable ints : int_checker.checker_pt;
  shared variable bytes : byte_checker.checker_pt;
  signal data : std_logic_vector(7 downto 0) := x"00";
begin
  process is
    variable iv : int_items.item_vector(0 to 2) := (1, 2, 3);
    variable bv : byte_items.item_vector(1 to 2);
  begin
    for i in 1 to 4 loop
      ints.expect(i * i);
      bytes.expect(std_logic_vector(to_unsigned(i, 8)));
    end loop;
    for i in 1 to 4 loop
      data <= std_logic_vector(to_unsigned(i, 8));
      wait for 10 ns;
      ints.check(i * i);
      bytes.check(data);
    end loop;
    assert int_checker.same(3, 3) and not byte_checker.same(x"01", x"02");
    assert not int_checker.all_default(iv) report int_items.join(iv, "; ");
    byte_checker.fill(bv);
    assert byte_checker.all_default(bv) report byte_items.join(bv);
    report ints.report_line & " / " & bytes.report_line;
    assert ints.errors + bytes.errors = 0 and ints.pending = 0 severity error;
    wait;
  end process;
end architecture;
