-- Driving attributes asked in a process and in subprograms of the process; name attributes of package
-- declarations, one of them named by an expanded name.
package pk is
  signal ps : bit;
  constant pc : integer := 1;
end;

use work.pk.all;
entity tb is end;
architecture a of tb is
  signal s, t : bit;
begin
  process
    variable v : boolean;
    variable d : bit;
    impure function asks return boolean is begin return t'driving; end;
    procedure own(signal x : inout bit; o : out bit) is begin o := x'driving_value; end;
  begin
    t <= '1';
    s <= '0';
    wait for 1 ns;
    v := t'driving and asks;
    own(t, d);
    report pc'path_name & " " & work.pk.ps'path_name;
    report boolean'image(v) & " " & bit'image(d) & " " & bit'image(s'driving_value);
    wait;
  end process;
end;
