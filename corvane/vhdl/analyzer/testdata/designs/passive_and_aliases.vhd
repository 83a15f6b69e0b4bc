-- Passive statements in an entity, postponed assertions and procedure calls, aliases with
-- their own direction, labelled loop control, std.env.resolution_limit.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package misc2_pkg is
  procedure check_stable (signal s : in std_logic; constant name : in string);
end;
package body misc2_pkg is
  procedure check_stable (signal s : in std_logic; constant name : in string) is
  begin
    assert s'last_event >= 1 ns or s'event report name & " glitch" severity note;
  end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.misc2_pkg.all;
entity misc2 is
  port (clk : in std_logic; v : in std_logic_vector(7 downto 0); o : out std_logic_vector(0 to 7));
begin
  check_stable(clk, "clk");
  postponed assert not is_x(v) report "v has X" severity warning;
end;
architecture a of misc2 is
  alias rev : std_logic_vector(0 to 7) is v;
  alias low_nibble is v(3 downto 0);
  alias msb : std_logic is v(7);
  signal t : time := std.env.resolution_limit;
begin
  o <= rev;
  postponed check_stable(msb, "msb");
  process
    variable i, j : natural := 0;
  begin
    wait for 1.5 ns;
    wait for 0 ns;
    outer : while i < 4 loop
      j := 0;
      inner : loop
        j := j + 1;
        next outer when j = 2 and i = 1;
        exit outer when i = 3;
        exit when j > 3;
      end loop inner;
      i := i + 1;
    end loop outer;
    report "low nibble " & to_string(low_nibble) & " resolution " & time'image(t);
    wait;
  end process;
end;
