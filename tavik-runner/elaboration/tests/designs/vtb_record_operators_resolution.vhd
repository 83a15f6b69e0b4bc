-- Complex-number records with overloaded operators, deferred constants computed in the package body,
-- subprogram aliases selected by signature, and user-defined resolution of a record signal (a wired
-- bus of valid/data pairs) and of an integer signal (a sum of contributions) driven from several
-- processes.
package cplx_pkg is
  type cplx is record
    re, im : integer;
  end record;
  function "+"(a, b : cplx) return cplx;
  function "*"(a, b : cplx) return cplx;
  function "-"(a : cplx) return cplx;
  function "="(a, b : cplx) return boolean;
  function image(a : cplx) return string;
  function image(a : integer) return string;
  constant i_unit : cplx;
  constant table_size : positive;

  type bus_value is record
    valid : boolean;
    data : natural;
  end record;
  type bus_array is array (natural range <>) of bus_value;
  function wired(drivers : bus_array) return bus_value;
  subtype bus_t is wired bus_value;

  type int_array is array (natural range <>) of integer;
  function total(drivers : int_array) return integer;
  subtype sum_t is total integer;
end package;

package body cplx_pkg is
  function "+"(a, b : cplx) return cplx is
  begin
    return (a.re + b.re, a.im + b.im);
  end function;
  function "*"(a, b : cplx) return cplx is
  begin
    return (a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
  end function;
  function "-"(a : cplx) return cplx is
  begin
    return (-a.re, -a.im);
  end function;
  -- Equality part by part, declared explicitly to hide the predefined one.
  function "="(a, b : cplx) return boolean is
  begin
    return a.re = b.re and a.im = b.im;
  end function;
  function image(a : cplx) return string is
  begin
    if a.im < 0 then
      return integer'image(a.re) & integer'image(a.im) & "i";
    end if;
    return integer'image(a.re) & "+" & integer'image(a.im) & "i";
  end function;
  function image(a : integer) return string is
  begin
    return "#" & integer'image(a);
  end function;
  constant i_unit : cplx := (0, 1);
  constant table_size : positive := 2 ** 3;

  function wired(drivers : bus_array) return bus_value is
    variable r : bus_value := (false, 0);
  begin
    for k in drivers'range loop
      if drivers(k).valid then
        assert not r.valid report "bus contention: " & integer'image(r.data) & " and " &
          integer'image(drivers(k).data) severity error;
        r := drivers(k);
      end if;
    end loop;
    return r;
  end function;

  function total(drivers : int_array) return integer is
    variable s : integer := 0;
  begin
    for k in drivers'range loop
      s := s + drivers(k);
    end loop;
    return s;
  end function;
end package body;

use work.cplx_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  alias cimage is image [cplx return string];
  alias iimage is image [integer return string];
  alias plus is "+" [cplx, cplx return cplx];
  signal shared_bus : bus_t := (false, 0);
  signal credits : sum_t := 0;
  type cplx_table is array (0 to table_size - 1) of cplx;
begin
  arith : process
    variable z : cplx := (1, 0);
    variable powers : cplx_table;
  begin
    for k in powers'range loop
      powers(k) := z;
      z := z * i_unit;
    end loop;
    report "powers of i: " & cimage(powers(1)) & " " & cimage(powers(2)) & " " & cimage(powers(3)) &
      " back to 1: " & boolean'image(powers(4) = (1, 0));
    report "sum " & cimage(plus((3, 4), -(1, 7))) & " product " & cimage((3, 4) * (3, -4)) & " " &
      iimage(table_size);
    wait;
  end process;

  producer_a : process
  begin
    shared_bus <= (true, 11);
    credits <= 5;
    wait for 1 ns;
    shared_bus <= (false, 0);
    credits <= 0;
    wait for 1 ns;
    shared_bus <= (true, 33);
    wait for 1 ns;
    shared_bus <= (false, 0);
    wait;
  end process;

  producer_b : process
  begin
    credits <= -2;
    wait for 1 ns;
    shared_bus <= (true, 22);
    credits <= 7;
    wait for 1 ns;
    shared_bus <= (true, 44);
    wait for 1 ns;
    shared_bus <= (false, 0);
    wait;
  end process;

  monitor : process (shared_bus, credits)
  begin
    report "at " & time'image(now) & " bus valid=" & boolean'image(shared_bus.valid) & " data=" &
      integer'image(shared_bus.data) & " credits=" & integer'image(credits);
  end process;
end architecture;
