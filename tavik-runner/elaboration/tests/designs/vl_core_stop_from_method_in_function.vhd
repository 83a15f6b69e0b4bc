-- A core whose failure count stops the run from a method called inside a function in an expression.
use std.textio.all;
package core is
  type core_t is protected
    procedure fail(msg : string);
    impure function checked(v : integer) return integer;
  end protected;
  shared variable c : core_t;
end package;
package body core is
  type core_t is protected body
    variable fails : natural := 0;
    procedure fail(msg : string) is
      variable l : line;
    begin
      fails := fails + 1;
      write(l, "fail " & msg & " #" & integer'image(fails));
      writeline(output, l);
      if fails = 2 then
        std.env.stop(4);
      end if;
    end procedure;
    impure function checked(v : integer) return integer is
    begin
      if v < 0 then
        fail("negative " & integer'image(v));
      end if;
      return v * 2;
    end function;
  end protected body;
end package body;
use std.textio.all;
use work.core.all;
entity tb is end entity;
architecture a of tb is
  signal s : integer := 0;
begin
  s <= 5 after 1 ns, -1 after 2 ns, -7 after 3 ns, 9 after 4 ns;
  process (s)
    variable l : line;
  begin
    write(l, "s=" & integer'image(s) & " -> " & integer'image(c.checked(s)) & " at " & time'image(now));
    writeline(output, l);
  end process;
  process
  begin
    wait for 10 ns;
    report "not reached";
    wait;
  end process;
end architecture;
