-- Parsing command lines of a stimulus script held in strings: read with good flags for integers,
-- reals, times, booleans, characters and bit vectors, hread and oread of std_logic_vector, and the
-- recovery from malformed fields.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type script_t is array (natural range <>) of line;
begin
  process
    variable script : script_t(0 to 7);
    variable l, o   : line;
    variable cmd    : string(1 to 4);
    variable i      : integer;
    variable r      : real;
    variable t      : time;
    variable b      : boolean;
    variable c      : character;
    variable bv     : bit_vector(3 downto 0);
    variable slv    : std_logic_vector(11 downto 0);
    variable slv8   : std_logic_vector(7 downto 0);
    variable good   : boolean;
    variable bad    : natural := 0;
  begin
    script(0) := new string'("wait 25 ns");
    script(1) := new string'("addi  -17   42");
    script(2) := new string'("real 3.5e2 -0.125");
    script(3) := new string'("flag TRUE False");
    script(4) := new string'("hexv F0A 3C");
    script(5) := new string'("octv 7654 x");
    script(6) := new string'("bits 1010 10x1");
    script(7) := new string'("addi 12abc");
    for n in script'range loop
      l := new string'(script(n).all);
      read(l, cmd);
      write(o, string'("line ") & integer'image(n) & " [" & cmd & "]");
      if cmd = "wait" then
        read(l, t, good);
        write(o, string'(" time ") & time'image(t) & " " & boolean'image(good));
      elsif cmd = "addi" then
        loop
          read(l, i, good);
          exit when not good;
          write(o, string'(" int ") & integer'image(i));
        end loop;
        if l'length > 0 then
          write(o, string'(" rest '") & l.all & "'");
          bad := bad + 1;
        end if;
      elsif cmd = "real" then
        read(l, r, good);
        write(o, string'(" real "));
        write(o, r, right, 0, 3);
        read(l, r, good);
        write(o, string'(" real "));
        write(o, r);
      elsif cmd = "flag" then
        read(l, b, good);
        write(o, string'(" bool ") & boolean'image(b) & "/" & boolean'image(good));
        read(l, b, good);
        write(o, string'(" bool ") & boolean'image(b) & "/" & boolean'image(good));
      elsif cmd = "hexv" then
        hread(l, slv, good);
        write(o, string'(" hex ") & to_string(slv) & " " & boolean'image(good));
        hread(l, slv8, good);
        write(o, string'(" hex ") & to_string(slv8) & " " & boolean'image(good));
      elsif cmd = "octv" then
        oread(l, slv, good);
        write(o, string'(" oct ") & to_hstring(slv) & " " & boolean'image(good));
        oread(l, slv, good);
        write(o, string'(" oct second ") & boolean'image(good));
        if not good then bad := bad + 1; end if;
      elsif cmd = "bits" then
        read(l, bv, good);
        write(o, string'(" bits ") & to_string(bv) & " " & boolean'image(good));
        read(l, c);   -- the separating space
        read(l, bv, good);
        write(o, string'(" bits second ") & boolean'image(good));
        if not good then bad := bad + 1; end if;
      end if;
      writeline(output, o);
      deallocate(script(n));
      deallocate(l);
    end loop;
    report "malformed fields: " & integer'image(bad);
    assert bad = 3 report "expected three malformed fields" severity error;
    wait;
  end process;
end architecture sim;
