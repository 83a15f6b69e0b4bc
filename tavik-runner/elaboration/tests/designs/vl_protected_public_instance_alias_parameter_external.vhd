-- A public instance of a protected type's generic procedure called through a parameter of the type,
-- through an alias of the method and on a shared variable of another instance reached by an external name.
package bag_pkg is
  type bag_t is protected
    procedure put(x : integer);
    procedure put_all generic (type c; function at_index(v : c; i : natural) return integer;
                               function size(v : c) return natural) parameter (v : c);
    function vec_at(v : integer_vector; i : natural) return integer;
    function vec_size(v : integer_vector) return natural;
    procedure put_vector is new put_all generic map (c => integer_vector, at_index => vec_at, size => vec_size);
    impure function sum return integer;
  end protected;
  procedure fill(variable b : inout bag_t; n : natural);
end package;

package body bag_pkg is
  type bag_t is protected body
    variable total : integer := 0;

    procedure put(x : integer) is
    begin
      total := total + x;
    end procedure;

    procedure put_all generic (type c; function at_index(v : c; i : natural) return integer;
                               function size(v : c) return natural) parameter (v : c) is
    begin
      for i in 0 to size(v) - 1 loop
        put(at_index(v, i));
      end loop;
    end procedure;

    function vec_at(v : integer_vector; i : natural) return integer is
    begin
      return v(v'low + i);
    end function;

    function vec_size(v : integer_vector) return natural is
    begin
      return v'length;
    end function;

    impure function sum return integer is
    begin
      return total;
    end function;
  end protected body;

  procedure fill(variable b : inout bag_t; n : natural) is
    variable v : integer_vector(1 to n);
  begin
    for i in v'range loop
      v(i) := i;
    end loop;
    b.put_vector(v);
  end procedure;
end package body;

use work.bag_pkg.all;

entity holder is
end entity;

architecture a of holder is
  shared variable bag : bag_t;
begin
end architecture;

use work.bag_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable b1 : bag_t;
begin
  u : entity work.holder;

  process
    alias put_v is b1.put_vector [integer_vector];
    alias other is <<variable .tb.u.bag : bag_t>>;
  begin
    fill(b1, 4);
    put_v((100, 200));
    other.put_vector((7, 8, 9));
    fill(other, 2);
    report "b1 " & integer'image(b1.sum) & " other " & integer'image(other.sum);
    wait;
  end process;
end architecture;
