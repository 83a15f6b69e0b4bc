-- Generic subprograms instantiated in the declarative part of a protected type body, with the body's own
-- private procedures and functions as actuals, so the instances update and read the protected object's
-- variables; called from methods of two objects of the type, and of a type declared in a process whose
-- private procedure also counts in a variable of the process.
package algos_pkg is
  procedure repeat_step generic (procedure step(i : natural)) parameter (n : natural);
  impure function count_where generic (impure function pred(i : natural) return boolean) parameter (n : natural)
    return natural;
end package;

package body algos_pkg is
  procedure repeat_step generic (procedure step(i : natural)) parameter (n : natural) is
  begin
    for i in 1 to n loop
      step(i);
    end loop;
  end procedure;

  impure function count_where generic (impure function pred(i : natural) return boolean) parameter (n : natural)
    return natural is
    variable c : natural := 0;
  begin
    for i in 1 to n loop
      if pred(i) then
        c := c + 1;
      end if;
    end loop;
    return c;
  end function;
end package body;

use work.algos_pkg.all;
package acc_pkg is
  type acc_t is protected
    procedure set_factor(f : integer);
    procedure add_range(n : natural);
    impure function above(limit : integer; n : natural) return natural;
    impure function total return integer;
  end protected;
end package;

package body acc_pkg is
  type acc_t is protected body
    variable sum : integer := 0;
    variable factor : integer := 1;
    variable threshold : integer := 0;

    procedure bump(i : natural) is
    begin
      sum := sum + factor * i;
    end procedure;

    impure function over(i : natural) return boolean is
    begin
      return factor * i > threshold;
    end function;

    procedure bump_all is new repeat_step generic map (step => bump);
    function count_over is new count_where generic map (pred => over);

    procedure set_factor(f : integer) is
    begin
      factor := f;
    end procedure;

    procedure add_range(n : natural) is
    begin
      bump_all(n);
    end procedure;

    impure function above(limit : integer; n : natural) return natural is
    begin
      threshold := limit;
      return count_over(n);
    end function;

    impure function total return integer is
    begin
      return sum;
    end function;
  end protected body;
end package body;

use work.acc_pkg.all;
use work.algos_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable a, b : acc_t;
begin
  process
  begin
    a.add_range(4);
    b.set_factor(10);
    b.add_range(3);
    a.set_factor(2);
    a.add_range(1);
    report "totals " & integer'image(a.total) & " " & integer'image(b.total);
    report "above " & integer'image(a.above(5, 6)) & " " & integer'image(b.above(15, 6));
    wait;
  end process;

  local : process
    variable calls : natural := 0;
    type tally_t is protected
      procedure run(n : natural);
      impure function value return natural;
    end protected;
    type tally_t is protected body
      variable count : natural := 0;
      procedure note(i : natural) is
      begin
        count := count + i;
        calls := calls + 1;
      end procedure;
      procedure note_all is new repeat_step generic map (step => note);
      procedure run(n : natural) is
      begin
        note_all(n);
      end procedure;
      impure function value return natural is
      begin
        return count;
      end function;
    end protected body;
    variable t : tally_t;
  begin
    t.run(3);
    t.run(2);
    report "tally " & integer'image(t.value) & " calls " & integer'image(calls);
    wait;
  end process;
end architecture;
