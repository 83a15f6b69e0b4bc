-- Package instances declared in subprograms are elaborated on every call: their generics take the
-- call's parameters, their constants and body declarations live in the call's frame, and their
-- subprograms reach them; a generic package instantiated in several subprograms, in a process and in the
-- architecture keeps each instance's generics apart; a protected type of such an instance starts from its
-- generic, also in a library package's subprogram and in a design entity instantiated twice; a deferred
-- constant of the instance takes its body's value, a package instance nested in it its generics, and a
-- method of a protected type and an instance of a generic subprogram declare one too; generic actuals may
-- be the subprogram's own subtypes, functions and generic types.
package scaler_pkg is
  generic (width : positive; bias : integer := 0; type elem; function weight(x : elem) return integer);
  constant span : integer := width * 2;
  function scaled(x : elem) return integer;
  function fill return bit_vector;
end package;

package body scaler_pkg is
  constant offset : integer := bias + span;
  function scaled(x : elem) return integer is
  begin
    return weight(x) * width + offset;
  end function;
  function fill return bit_vector is
    variable v : bit_vector(width - 1 downto 0) := (others => '1');
  begin
    return v;
  end function;
end package body;

package masks_pkg is
  generic (mask : bit_vector);
  function masked(v : bit_vector) return bit_vector;
end package;

package body masks_pkg is
  function masked(v : bit_vector) return bit_vector is
  begin
    return v and mask;
  end function;
end package body;

package acc_pkg is
  generic (start : integer);
  type acc_t is protected
    procedure add(i : integer);
    impure function total return integer;
  end protected;
end package;
package body acc_pkg is
  type acc_t is protected body
    variable sum : integer := start;
    procedure add(i : integer) is
    begin
      sum := sum + i;
    end procedure;
    impure function total return integer is
    begin
      return sum;
    end function;
  end protected body;
end package body;

package lib is
  impure function summed(first, n : integer) return integer;
end package;
package body lib is
  impure function summed(first, n : integer) return integer is
    package a is new work.acc_pkg generic map (start => first);
    variable acc : a.acc_t;
  begin
    for i in 1 to n loop
      acc.add(i);
    end loop;
    return acc.total;
  end function;
end package body;

entity worker is
  generic (g : integer);
end entity;
architecture a of worker is
  impure function f(x : integer) return integer is
    package a is new work.acc_pkg generic map (start => x + g);
    variable acc : a.acc_t;
  begin
    acc.add(1);
    return acc.total;
  end function;
begin
  process
  begin
    report "worker " & integer'image(f(100));
    wait;
  end process;
end architecture;

package deferred_pkg is
  generic (w : integer);
  constant tripled : integer;
  package inner is new work.masks_pkg generic map (mask => (w - 1 downto 0 => '1'));
end package;

package body deferred_pkg is
  constant tripled : integer := w * 3;
end package body;

entity tb is
end entity;

architecture a of tb is
  function twice(b : bit) return integer is
  begin
    return 2 * bit'pos(b);
  end function;
  function plain(i : integer) return integer is
  begin
    return i;
  end function;
  package fixed is new work.scaler_pkg generic map (width => 3, elem => integer, weight => plain);
  function compute(w : positive; b : integer; x : integer) return integer is
    package h is new work.scaler_pkg generic map (width => w, bias => b, elem => integer, weight => plain);
  begin
    return h.scaled(x) + h.span;
  end function;
  -- Each level of the recursion has its own instance.
  function nested(depth : natural) return integer is
    package h is new work.scaler_pkg generic map (width => depth + 1, elem => bit, weight => twice);
  begin
    if depth = 0 then
      return h.scaled('1');
    end if;
    return h.scaled('1') + nested(depth - 1) * 10;
  end function;
  function fragile(n : integer) return integer is
    package h is new work.scaler_pkg generic map (width => n, elem => integer, weight => plain);
  begin
    return h.span;
  end function;
  -- Generic actuals declared in the subprogram: a function reading its parameter, a subtype of its bounds.
  function around(k : integer) return integer is
    subtype upto is integer range 0 to k;
    function times(x : upto) return integer is
    begin
      return x * k + 1;
    end function;
    package h is new work.scaler_pkg generic map (width => 2, elem => upto, weight => times);
  begin
    return h.scaled(k) + h.scaled(1);
  end function;
  -- An instance of a generic subprogram whose body declares one.
  function sized generic (type t; function weigh(x : t) return integer)
    parameter (n : positive; x : t) return integer is
    package h is new work.scaler_pkg generic map (width => n, elem => t, weight => weigh);
  begin
    return h.scaled(x);
  end function;
  function sized_bits is new sized generic map (t => bit, weigh => twice);
  -- A deferred constant and a nested package instance of the instance, and an instance in a method.
  function deferred(x : positive) return string is
    package d is new work.deferred_pkg generic map (w => x);
  begin
    return integer'image(d.tripled) & " " & to_string(d.inner.masked(d.inner.mask));
  end function;
  type keeper_t is protected
    impure function kept(x : integer) return integer;
  end protected;
  type keeper_t is protected body
    variable calls : natural := 0;
    impure function kept(x : integer) return integer is
      package h is new work.scaler_pkg generic map (width => x + calls, elem => integer, weight => plain);
    begin
      calls := calls + 1;
      return h.span;
    end function;
  end protected body;
  shared variable keeper : keeper_t;
  -- Called while the architecture elaborates.
  constant early : integer := compute(1, 0, 1);
  procedure show(w : positive; pattern : bit_vector) is
    package h is new work.scaler_pkg generic map (w, 1, integer, plain);
    package m is new work.masks_pkg generic map (mask => pattern);
    constant ones : bit_vector := h.fill;
  begin
    report "show " & integer'image(h.scaled(4)) & " " & to_string(ones) & " " &
      to_string(m.masked(ones(pattern'length - 1 downto 0)));
  end procedure;
begin
  u1 : entity work.worker generic map (1);
  u2 : entity work.worker generic map (2);
  process
    impure function local(x : integer) return integer is
      package h is new work.scaler_pkg generic map (width => x, elem => integer, weight => plain);
    begin
      return h.span;
    end function;
    variable none : integer := 0;
  begin
    report "compute " & integer'image(compute(2, 3, 5)) & " " & integer'image(compute(10, -1, 7));
    report "nested " & integer'image(nested(2));
    show(4, "0110");
    show(6, "10");
    report "early " & integer'image(early) & " local " & integer'image(local(5)) & " fixed " & integer'image(fixed.scaled(1));
    report "deferred " & deferred(3) & " " & deferred(5);
    report "around " & integer'image(around(10)) & " " & integer'image(around(1)) & " sized " &
      integer'image(sized_bits(3, '1')) & " " & integer'image(sized_bits(1, '0'));
    report "kept " & integer'image(keeper.kept(1)) & " " & integer'image(keeper.kept(1));
    report "summed " & integer'image(work.lib.summed(10, 4)) & " " & integer'image(work.lib.summed(-3, 2));
    report "fragile " & integer'image(fragile(none + 1));
    wait for 1 ns;
    report "bad " & integer'image(fragile(none));
    wait;
  end process;
end architecture;
