-- Instances of generic subprograms declared in a protected type declaration, public methods of the type:
-- one of a package's generic function, and ones of a generic function and a generic procedure that the
-- type itself declares, whose actual is a method that updates the object; called from outside and from
-- methods, on two objects.
package algos_pkg is
  function twice generic (type t; function "+"(a, b : t) return t is <>) parameter (x : t) return t;
end package;

package body algos_pkg is
  function twice generic (type t; function "+"(a, b : t) return t is <>) parameter (x : t) return t is
  begin
    return x + x;
  end function;
end package body;

use work.algos_pkg.all;

package p_pkg is
  type p_t is protected
    function twice_pkg is new twice generic map (t => integer);
    function thrice generic (type t; function "+"(a, b : t) return t is <>) parameter (x : t) return t;
    function thrice_int is new thrice generic map (t => integer);
    procedure add(i : integer);
    procedure repeat generic (procedure step(i : integer)) parameter (n : natural);
    procedure add_up_to is new repeat generic map (step => add);
    impure function via_body(x : integer) return integer;
    impure function via_decl(x : integer) return integer;
  end protected;
end package;

package body p_pkg is
  type p_t is protected body
    variable bias : integer := 100;

    function thrice generic (type t; function "+"(a, b : t) return t is <>) parameter (x : t) return t is
    begin
      return x + x + x;
    end function;

    function thrice_real is new thrice generic map (t => real);

    procedure add(i : integer) is
    begin
      bias := bias + i;
    end procedure;

    procedure repeat generic (procedure step(i : integer)) parameter (n : natural) is
    begin
      for i in 1 to n loop
        step(i);
      end loop;
    end procedure;

    impure function via_body(x : integer) return integer is
    begin
      return bias + integer(thrice_real(real(x) / 2.0));
    end function;

    impure function via_decl(x : integer) return integer is
    begin
      return bias + thrice_int(x) + twice_pkg(x);
    end function;
  end protected body;
end package body;

use work.p_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable p, q : p_t;
begin
  process
  begin
    report "twice_pkg " & integer'image(p.twice_pkg(4));
    report "via_body " & integer'image(p.via_body(5));
    report "via_decl " & integer'image(p.via_decl(2));
    report "thrice_int " & integer'image(p.thrice_int(7));
    p.add_up_to(4);
    report "after add_up_to(4) via_decl " & integer'image(p.via_decl(0)) & ", other object "
      & integer'image(q.via_decl(0));
    wait;
  end process;
end architecture;
