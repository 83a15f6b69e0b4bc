-- Resolution functions named through a generic function (a user function or the predefined MINIMUM as
-- actual), an alias of the predefined MINIMUM, and a subtype of a package instance whose generic
-- function is the predefined MAXIMUM.
package rpkg is
  generic (function pick(v : integer_vector) return integer);
  subtype picked is pick integer;
end package;
package max_r is new work.rpkg generic map (pick => maximum);
entity bus_model is
  generic (function res(v : integer_vector) return integer);
  port (done : out boolean);
end;
architecture a of bus_model is
  signal s : res integer := 0;
begin
  s <= 3; s <= 11; s <= -4;
  process begin
    wait for 1 ns;
    report "generic resolution gives " & integer'image(s);
    done <= true;
    wait;
  end process;
end;
use work.max_r.all;
entity tb is end;
architecture t of tb is
  function sum(v : integer_vector) return integer is
    variable r : integer := 0;
  begin
    for i in v'range loop r := r + v(i); end loop;
    return r;
  end function;
  alias lowest is minimum [integer_vector return integer];
  signal a : lowest integer;
  signal b : picked;
  signal d1, d2 : boolean;
begin
  a <= 5; a <= 2;
  b <= 5; b <= 2;
  u1 : entity work.bus_model generic map (res => sum) port map (d1);
  u2 : entity work.bus_model generic map (res => minimum) port map (d2);
  process begin
    wait for 1 ns;
    report "alias " & integer'image(a) & " package instance " & integer'image(b);
    wait;
  end process;
end;
