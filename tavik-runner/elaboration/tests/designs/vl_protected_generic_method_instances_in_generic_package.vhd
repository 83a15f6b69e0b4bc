-- Public instances of generic subprograms in protected types declared in a generic package (over the
-- package's generic type and subprogram) and in a process, each updating its object through a method.
package acc_gpkg is
  generic (type t; zero : t; function plus(a, b : t) return t; function image(x : t) return string);
  type acc_t is protected
    procedure add(x : t);
    procedure each generic (procedure visit(x : t)) parameter (xs : t; n : positive);
    procedure add_n is new each generic map (visit => add);
    function combine generic (function f(a, b : t) return t) parameter (a, b : t) return t;
    function sum2 is new combine generic map (f => plus);
    impure function value return string;
  end protected;
end package;

package body acc_gpkg is
  type acc_t is protected body
    variable total : t := zero;
    variable count : natural := 0;

    procedure add(x : t) is
    begin
      total := plus(total, x);
      count := count + 1;
    end procedure;

    procedure each generic (procedure visit(x : t)) parameter (xs : t; n : positive) is
    begin
      for i in 1 to n loop
        visit(xs);
      end loop;
    end procedure;

    function combine generic (function f(a, b : t) return t) parameter (a, b : t) return t is
    begin
      return f(a, b);
    end function;

    impure function value return string is
    begin
      return image(total) & " after " & integer'image(count);
    end function;
  end protected body;
end package body;

package int_acc is new work.acc_gpkg generic map (t => integer, zero => 0, plus => "+", image => integer'image);

package real_acc is new work.acc_gpkg generic map (t => real, zero => 0.5, plus => "+", image => real'image);

entity tb is
end entity;

architecture sim of tb is
  shared variable ia : work.int_acc.acc_t;
  shared variable ra : work.real_acc.acc_t;
begin
  process
    type tally_t is protected
      procedure bump(k : natural);
      procedure twice generic (procedure step(k : natural)) parameter (k : natural);
      procedure bump_twice is new twice generic map (step => bump);
      impure function get return natural;
    end protected;

    type tally_t is protected body
      variable n : natural := 0;
      procedure bump(k : natural) is
      begin
        n := n + k;
      end procedure;
      procedure twice generic (procedure step(k : natural)) parameter (k : natural) is
      begin
        step(k);
        step(k);
      end procedure;
      impure function get return natural is
      begin
        return n;
      end function;
    end protected body;

    variable tally : tally_t;
  begin
    ia.add(5);
    ia.add_n(3, 4);
    ra.add_n(0.25, 3);
    report "ints " & ia.value & ", sum2 " & integer'image(ia.sum2(20, 22));
    report "reals " & ra.value & ", sum2 " & real'image(ra.sum2(1.5, 2.25));
    tally.bump_twice(7);
    tally.bump(1);
    report "tally " & integer'image(tally.get);
    wait;
  end process;
end architecture;
