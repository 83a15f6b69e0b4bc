-- Conversions around parts of formals and around composite formals of out and inout variable
-- parameters: after the call the converted value of the part, or of the whole formal, goes back into the
-- actual, which may be scalar or composite; an inout formal starts with the actual's converted value.
package conversions is
  type rec is record
    a : real;
    b : integer;
    v : bit_vector(0 to 3);
  end record;
  type arr is array (natural range <>) of bit;
  subtype nibble is bit_vector(3 downto 0);
  function to_int(x : real) return integer;
  function to_real(n : integer) return real;
  function to_vector(n : integer) return nibble;
  function to_count(v : bit_vector) return integer;
end package conversions;

package body conversions is
  function to_int(x : real) return integer is
  begin
    return integer(x * 10.0);
  end function;
  function to_real(n : integer) return real is
  begin
    return real(n) / 10.0;
  end function;
  function to_vector(n : integer) return nibble is
    variable v : nibble := (others => '0');
  begin
    for i in 0 to 3 loop
      if (n / 2 ** i) mod 2 = 1 then
        v(i) := '1';
      end if;
    end loop;
    return v;
  end function;
  function to_count(v : bit_vector) return integer is
    variable n : integer := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body conversions;

use work.conversions.all;

entity tb is
end entity tb;

architecture sim of tb is
  procedure get(variable r : out rec) is
  begin
    r := (2.6, 4, "1101");
  end procedure;
  procedure getv(variable v : out bit_vector(0 to 3)) is
  begin
    v := "1100";
  end procedure;
  procedure flip(variable v : inout nibble) is
  begin
    v := not v;
  end procedure;
  procedure count(variable n : out integer) is
  begin
    n := 11;
  end procedure;
  procedure twice(variable n : inout integer) is
  begin
    n := n * 2;
  end procedure;
  -- Calls itself with its own formal converted: the caller's formal keeps its value.
  procedure nest(variable v : inout nibble; depth : natural) is
    variable n : integer := 1;
  begin
    if depth > 0 then
      nest(to_count(v) => to_vector(n), depth => depth - 1);
    end if;
    v := to_vector(to_count(v) + n);
  end procedure;
begin
  process
    variable x, y, k : integer := 0;
    variable s : arr(5 downto 2);
    variable w : bit_vector(7 downto 4) := "0011";
    variable t : nibble := "0001";
  begin
    get(to_int(r.a) => x, r.b => y, arr(r.v) => s);
    report "x=" & integer'image(x) & " y=" & integer'image(y) & " s=" & to_string(bit_vector(s));
    getv(arr(v) => s);
    report "s=" & to_string(bit_vector(s)) & " " & integer'image(s'left);
    k := 3;
    flip(to_count(v) => to_vector(k));
    report "k=" & integer'image(k);
    flip(bit_vector(v) => nibble(w));
    report "w=" & to_string(w);
    count(to_vector(n) => t);
    report "t=" & to_string(t);
    twice(to_vector(n) => to_count(w));
    report "w=" & to_string(w);
    t := "0011";
    nest(t, 2);
    report "t=" & to_string(t);
    wait;
  end process;
end architecture sim;
