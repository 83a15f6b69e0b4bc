-- Generic subprograms instantiated in processes, procedures and protected type bodies whose actual
-- subprograms read and update variables of the frame around them, so the instance reaches that frame
-- through the actual it calls.
package algos is
  procedure apply_all generic (procedure step(i : natural)) parameter (n : natural);
  impure function fold generic (type t; impure function combine(acc : t; i : natural) return t)
    parameter (init : t; n : natural) return t;
end package;

package body algos is
  procedure apply_all generic (procedure step(i : natural)) parameter (n : natural) is
  begin
    for i in 0 to n - 1 loop
      step(i);
    end loop;
  end procedure;

  impure function fold generic (type t; impure function combine(acc : t; i : natural) return t)
    parameter (init : t; n : natural) return t is
    variable acc : t := init;
  begin
    for i in 1 to n loop
      acc := combine(acc, i);
    end loop;
    return acc;
  end function;
end package body;

use work.algos.all;
package counter_pkg is
  type counter_t is protected
    procedure add_squares(n : natural);
    impure function total return integer;
  end protected;
end package;

package body counter_pkg is
  type counter_t is protected body
    variable sum : integer := 0;
    procedure add_squares(n : natural) is
      procedure add_one(i : natural) is
      begin
        sum := sum + i * i;
      end procedure;
      procedure run is new apply_all generic map (step => add_one);
    begin
      run(n);
    end procedure;
    impure function total return integer is
    begin
      return sum;
    end function;
  end protected body;
end package body;

use work.algos.all;
use work.counter_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable counter : counter_t;

  procedure weighted(weight : integer; n : natural; result : out integer) is
    variable calls : natural := 0;
    impure function add_weighted(acc : integer; i : natural) return integer is
    begin
      calls := calls + 1;
      return acc + weight * i;
    end function;
    procedure note_call(i : natural) is
    begin
      calls := calls + 1;
    end procedure;
    function sum_up is new fold generic map (t => integer, combine => add_weighted);
    procedure count_calls is new apply_all generic map (step => note_call);
  begin
    result := sum_up(0, n);
    count_calls(n + 2);
    report "weighted " & integer'image(weight) & " calls " & integer'image(calls);
  end procedure;
begin
  process
    variable log : string(1 to 6) := (others => '.');
    variable r : integer;
    procedure mark(i : natural) is
    begin
      log(i + 1) := character'val(character'pos('a') + i);
    end procedure;
    impure function join(acc : integer; i : natural) return integer is
    begin
      if log(i) = '.' then
        return acc;
      end if;
      return acc * 10 + character'pos(log(i)) - character'pos('a') + 1;
    end function;
    procedure mark_all is new apply_all generic map (step => mark);
    function join_all is new fold generic map (t => integer, combine => join);
  begin
    mark_all(4);
    report "log " & log & " joined " & integer'image(join_all(0, 6));
    weighted(3, 4, r);
    report "result " & integer'image(r);
    weighted(-1, 0, r);
    report "result " & integer'image(r);
    counter.add_squares(3);
    counter.add_squares(2);
    report "squares " & integer'image(counter.total);
    wait;
  end process;
end architecture;
