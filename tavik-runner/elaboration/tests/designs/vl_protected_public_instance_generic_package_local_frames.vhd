-- A generic package whose protected type has a public instance of its own generic procedure, instantiated
-- in a process, in a block and in a function, each instance of the package with its own actuals.
package counter_gpkg is
  generic (type t; type coll; function weight(x : t) return natural; function item(v : coll; i : natural) return t;
           name : string);
  type counter_t is protected
    procedure count(x : t);
    procedure count_each generic (type c; function nth(v : c; i : natural) return t) parameter (v : c; n : natural);
    procedure count_all is new count_each generic map (c => coll, nth => item);
    impure function total return natural;
    impure function describe return string;
  end protected;
end package;

package body counter_gpkg is
  type counter_t is protected body
    variable sum : natural := 0;
    variable calls : natural := 0;

    procedure count(x : t) is
    begin
      sum := sum + weight(x);
      calls := calls + 1;
    end procedure;

    procedure count_each generic (type c; function nth(v : c; i : natural) return t) parameter (v : c; n : natural) is
    begin
      for i in 0 to n - 1 loop
        count(nth(v, i));
      end loop;
    end procedure;

    impure function total return natural is
    begin
      return sum;
    end function;

    impure function describe return string is
    begin
      return name & ": " & integer'image(sum) & " in " & integer'image(calls);
    end function;
  end protected body;
end package body;

entity tb is
end entity;

architecture sim of tb is
  function abs_weight(x : integer) return natural is
  begin
    return abs x;
  end function;
  function char_weight(x : character) return natural is
  begin
    return character'pos(x) - character'pos('a') + 1;
  end function;
  function nth_int(v : integer_vector; i : natural) return integer is
  begin
    return v(v'low + i);
  end function;
  function nth_char(v : string; i : natural) return character is
  begin
    return v(v'low + i);
  end function;

  impure function score(s : string) return natural is
    package char_counter is new work.counter_gpkg
      generic map (t => character, coll => string, weight => char_weight, item => nth_char, name => "word");
    variable c : char_counter.counter_t;
  begin
    c.count_all(s, s'length);
    report c.describe;
    return c.total;
  end function;

  signal done : boolean := false;
begin
  p : process
    package int_counter is new work.counter_gpkg
      generic map (t => integer, coll => integer_vector, weight => abs_weight, item => nth_int, name => "ints");
    variable c : int_counter.counter_t;
  begin
    c.count(-3);
    c.count_all((4, -5, 6, 100), 3);
    report c.describe;
    report "score " & integer'image(score("abc")) & " " & integer'image(score("zz"));
    done <= true;
    wait;
  end process;

  b : block
    package char_counter is new work.counter_gpkg
      generic map (t => character, coll => string, weight => char_weight, item => nth_char, name => "block");
    shared variable c : char_counter.counter_t;
  begin
    process
    begin
      wait until done;
      c.count_all("hello", 4);
      c.count('z');
      report c.describe;
      wait;
    end process;
  end block;
end architecture;
